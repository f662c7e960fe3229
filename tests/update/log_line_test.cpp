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

// A line longer than the log takes keeps the longest run of whole characters that fits beside
// the closing "…"; one that fits is left as it is. Widths of 1, 2, 3 and 4 UTF-8 bytes, each
// just within, at and past the bound.
TEST(LogLine, ALongLineKeepsWholeCharactersWithinTheBound) {
  struct Case {
    QString unit;  // one character
    int bytes;     // its UTF-8 size
  };
  const Case cases[] = {{"a", 1}, {QStringLiteral("é"), 2}, {QStringLiteral("€"), 3},
                        {QStringLiteral("😀"), 4}};
  const qsizetype limit = kLogLineBytes;
  for (const Case& c : cases) {
    ASSERT_EQ(c.unit.toUtf8().size(), c.bytes);
    for (qsizetype count : {limit / c.bytes - 1, limit / c.bytes, limit / c.bytes + 1, limit}) {
      const QString text = c.unit.repeated(count);
      const QString line = LogLine(text);
      SCOPED_TRACE(c.bytes);
      SCOPED_TRACE(count);
      if (count * c.bytes <= limit) {
        EXPECT_EQ(line, text);
        continue;
      }
      ASSERT_TRUE(line.endsWith(QStringLiteral("…")));
      const QString kept = line.chopped(1);
      EXPECT_TRUE(text.startsWith(kept));
      EXPECT_TRUE(kept.isValidUtf16());  // no pair split
      EXPECT_EQ(kept.size() % c.unit.size(), 0);
      EXPECT_LE(line.toUtf8().size(), limit);
      EXPECT_GT(kept.toUtf8().size() + c.bytes + 3, limit);  // one more would not fit
    }
  }
}

TEST(LogLine, TheBoundCountsWhatTheCleaningLeaves) {
  // A tab is one byte either way; NUL becomes U+FFFD, three bytes.
  const QString tabs = QString(kLogLineBytes, u'\t');
  EXPECT_EQ(LogLine(tabs), QString(kLogLineBytes, u' '));
  const QString nuls = QString(kLogLineBytes / 3 + 1, QChar(0));
  const QString line = LogLine(nuls);
  EXPECT_LE(line.toUtf8().size(), kLogLineBytes);
  EXPECT_EQ(line, QString(kLogLineBytes / 3 - 1, QChar(0xFFFD)) + QStringLiteral("…"));
}
