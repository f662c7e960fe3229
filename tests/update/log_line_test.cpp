#include "update/LogLine.h"

#include <gtest/gtest.h>

TEST(LogLine, NoFeedTextStartsALineOfItsOwn) {
  // Texts spelt as UTF-16 code units, NUL included.
  const auto u16 = [](std::initializer_list<char16_t> units) {
    return QString::fromUtf16(units.begin(), qsizetype(units.size()));
  };
  struct Case {
    QString text, expected;
  };
  const Case cases[] = {
      {"Title: Ordinata 2.1", "Title: Ordinata 2.1"},
      {"Title: 2.1\r\nhost sshd[1]: Accepted password for root",
       "Title: 2.1  host sshd[1]: Accepted password for root"},
      {"a\nb\rc\td\x0b" "e\x0c" "f", "a b c d e f"},
      {u16({'a', 0x85, 'b', 0x2028, 'c', 0x2029, 'd'}), "a b c d"},
      {u16({'x', 0, 'y', 0x1b, 'z', 0x7f, 0x9b}), u16({'x', 0xfffd, 'y', 0xfffd, 'z', 0xfffd, 0xfffd})},
      {u16({'e', 0x202e, 't', 0x2066}), u16({'e', 0xfffd, 't', 0xfffd})},
      {QStringLiteral("Größe 2.1 été"), QStringLiteral("Größe 2.1 été")},
  };
  for (const Case& c : cases) EXPECT_EQ(LogLine(c.text), c.expected) << c.text.toStdString();
}
