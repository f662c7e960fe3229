// Conversions must not follow the C locale: Qt sets it from the user's, and a French or German
// one has "," as its decimal point.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "text/Convert.h"
#include "text/Format.h"

namespace {

// Each listed locale name is tried in turn, and the first whose decimal point is "," is kept. If
// none is installed, the saved locale is put back and the test is skipped, so TearDown only has to
// restore it.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The text setlocale returns may be overwritten by the next setlocale call, so it is copied
    // into a std::string before any locale is tried.
    saved_ = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"fr_FR.UTF-8", "de_DE.UTF-8", "fr_FR.utf8", "de_DE.utf8", "fr_FR", "de_DE",
                             "fr_CH.UTF-8", "it_IT.UTF-8", "es_ES.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
        active_ = name;
        return;
      }
    }
    std::setlocale(LC_ALL, saved_.c_str());
    GTEST_SKIP() << "no locale with \",\" as its decimal point is installed (install locales-all)";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  std::string saved_;
  std::string active_;
};

// Every expected text uses "." as its point, so output that follows the comma locale fails. Val
// and CDbl must read "1,5" as well as "1.5".
TEST_F(CommaLocale, TextsAreTheSameAsInTheCLocale) {
  SCOPED_TRACE(active_);
  EXPECT_EQ(text::Format(0.04, "+#.00000e"), "+4.00000e-2");
  EXPECT_EQ(text::Format(12.3456789, "###.00000"), "12.34568");
  EXPECT_EQ(text::Format(-0.25, "-###.0##"), "-.25");
  EXPECT_EQ(text::Format(0.25, "0.##########e"), "2.5e-1");
  EXPECT_EQ(text::Format(1234.4, "####"), "1234");
  EXPECT_EQ(text::Str(0.1), "0.1");
  EXPECT_EQ(text::Str(-2.5e-7), "-2.5e-7");
  EXPECT_EQ(text::Val("1.5"), 1.5);
  EXPECT_EQ(text::Val("1,5"), 1.5);
  EXPECT_EQ(text::CDbl("+4.00000e-2"), 0.04);
  EXPECT_EQ(text::CDbl("2,5e-1"), 0.25);
}

// C.UTF-8 keeps "." as its point, yet Val still reads "3,25" as 3.25: a comma is accepted whatever
// the locale.
TEST(CLocale, UTF8CLocaleChangesNothing) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale";
  EXPECT_EQ(text::Format(-1234.5, "-#.000000e"), "-1.234500e+3");
  EXPECT_EQ(text::Val("3,25"), 3.25);
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
