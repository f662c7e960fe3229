/*
 * Checks the language layer: a translated text is built from exactly one UTF-16 literal per
 * language, an integer index names a language only inside 0 to 2, and each language reads back its
 * own literal as a QString. It also ties RovezBasic's table of general texts to the LanguageTexts
 * struct, so a field added without a row is caught.
 */
#include "ui/RovezBasicTexts.h"
#include "ui/Translated.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <type_traits>

namespace {

// A text takes one literal per language, neither fewer nor more.
static_assert(std::is_constructible_v<lang::Translated, const char16_t*, const char16_t*,
                                      const char16_t*>);
// Two literals must fail at compile time, so a text with a missing translation cannot be built.
static_assert(!std::is_constructible_v<lang::Translated, const char16_t*, const char16_t*>);
static_assert(!std::is_constructible_v<lang::Translated, const char16_t*, const char16_t*,
                                       const char16_t*, const char16_t*>);

}  // namespace

TEST(Translated, AnIndexNamesALanguageOnlyInRange) {
  struct Case {
    std::int32_t index;
    std::optional<std::size_t> expected;
  };
  // Index 3 is the first past the three languages; the int32 extremes check that a far value,
  // negative or positive, never lands back in range.
  const Case cases[] = {{0, 0},
                        {1, 1},
                        {2, 2},
                        {3, std::nullopt},
                        {7, std::nullopt},
                        {-1, std::nullopt},
                        {std::numeric_limits<std::int32_t>::min(), std::nullopt},
                        {std::numeric_limits<std::int32_t>::max(), std::nullopt}};
  for (const Case& c : cases) {
    const std::optional<lang::Language> language = lang::LanguageOf(c.index);
    ASSERT_EQ(language.has_value(), c.expected.has_value()) << c.index;
    // The index is compared only when both sides agree a language exists; the ASSERT above ends
    // the test otherwise.
    if (language) EXPECT_EQ(language->index(), *c.expected) << c.index;
  }
  EXPECT_EQ(lang::Language::first().index(), 0u);
}

TEST(Translated, EachLanguageReadsItsOwnText) {
  constexpr lang::Translated text{u"Don\u2019t", u"\u00c0 propos\u00a0:", u"Gr\u00f6\u00dfe\n"};
  EXPECT_EQ(text.in(*lang::LanguageOf(0)), QString::fromUtf8("Don\u2019t"));
  EXPECT_EQ(text.in(*lang::LanguageOf(1)), QString::fromUtf8("\u00c0 propos\u00a0:"));
  EXPECT_EQ(text.in(*lang::LanguageOf(2)), QString::fromUtf8("Gr\u00f6\u00dfe\n"));
}

TEST(Translated, EveryGeneralTextHasExactlyOneRow) {
  // A text added to LanguageTexts without its row would stay empty in every language.
  const auto rows = RovezBasic::LanguageTextRows();
  // The struct is compared by size, so it must hold nothing but QString members: with 41 strings
  // and 40 rows the two sides differ by one sizeof(QString).
  EXPECT_EQ(rows.size() * sizeof(QString), sizeof(RovezBasic::LanguageTexts));
  // Each pair is compared once, because j starts after i, so two rows naming the same text are
  // reported with both row numbers.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_NE(rows[i].text, rows[j].text) << "rows " << i << " and " << j;
}
