/*
 * Checks platform::boundedText, which cuts a text to a DisplayLimits of lines and line length and
 * ends with an ellipsis wherever something was left out. The first test pins exact results for
 * small limits. The second feeds texts in the megabytes to the program's kMessageLimits and checks
 * only the size bound, the line count, the closing ellipsis and that the kept part is the text's
 * own start.
 */
#include "platform/BoundedText.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

using platform::boundedText;
using platform::DisplayLimits;

const QString kX = QString::fromUtf8("\xF0\x9D\x91\xA5");  // U+1D465, a surrogate pair

QString repeated(const QString& piece, int times) { return piece.repeated(times); }
QString T(const char16_t* text) { return QString::fromUtf16(text); }

TEST(BoundedText, CutsLinesAndLineCountWithAnEllipsis) {
  // Limits read as {lines, lineLength}, and the ellipsis takes one place of the line length:
  // "abcdef" at {2, 5} keeps four letters plus the ellipsis.
  struct Case {
    const char* name;
    QString text;
    DisplayLimits limits;
    QString shown;
  };
  const Case cases[] = {
      {"empty", "", {2, 5}, ""},
      {"within", "abcde", {2, 5}, "abcde"},
      {"one too long", "abcdef", {2, 5}, T(u"abcd\u2026")},
      {"lines within", "a\nb", {2, 5}, "a\nb"},
      {"final line end is no line", "a\nb\n", {2, 5}, "a\nb\n"},
      {"a line left out", "a\nb\nc", {2, 5}, T(u"a\nb\u2026")},
      {"every line cut", "abcdefg\nhijklmn", {2, 5}, T(u"abcd\u2026\nhijk\u2026")},
      {"last shown line full", "abcde\nf\ng", {2, 5}, T(u"abcde\nf\u2026")},
      {"CR LF kept", "a\r\nb\r\nc", {2, 5}, T(u"a\r\nb\u2026")},
      {"CR alone ends a line", "a\rb\rc", {2, 5}, T(u"a\rb\u2026")},
      {"LF CR is two line ends", "a\n\rb", {2, 5}, T(u"a\n\u2026")},
      {"Unicode separators", T(u"a\u2028b\u2029c"), {2, 5}, T(u"a\u2028b\u2026")},
      {"empty lines count", "\n\n\n", {2, 5}, T(u"\n\u2026")},
      {"one line", "first\nsecond", {1, 10}, T(u"first\u2026")},
      {"limits below 1 are 1", "abc", {0, 0}, T(u"\u2026")},
      {"pair counts once", repeated(kX, 3), {1, 3}, repeated(kX, 3)},
      {"pair never split", "ab" + kX + "cd", {1, 4}, "ab" + kX + T(u"\u2026")},
      {"cut before a pair", "ab" + kX + "cd", {1, 3}, T(u"ab\u2026")},
      {"lone surrogate counts once", QString(QChar(0xD835)) + "abcd", {1, 3},
       QString(QChar(0xD835)) + T(u"a\u2026")},
      {"pair at the cut of the last line", "a\n" + kX + kX + "\nz", {2, 2}, "a\n" + kX + T(u"\u2026")},
  };
  for (const Case& c : cases) {
    const QString shown = boundedText(c.text, c.limits);
    EXPECT_EQ(shown, c.shown) << c.name;
    // Never half a character: every high surrogate is followed by its low one.
    for (qsizetype i = 0; i < shown.size(); ++i) {
      // The check runs only where the input holds kX, because the lone-surrogate case keeps a high
      // surrogate followed by 'a' on purpose and would fail it.
      if (shown[i].isHighSurrogate() && c.text.contains(kX))
        EXPECT_TRUE(i + 1 < shown.size() && shown[i + 1].isLowSurrogate()) << c.name;
    }
  }
}

TEST(BoundedText, HugeTextsGiveAFewShortLines) {
  const DisplayLimits limits = platform::kMessageLimits;
  // A ceiling, not an exact size: each allowed line is granted its length plus two more units.
  const qsizetype most = qsizetype(limits.lines) * (limits.lineLength + 2);
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"3 MB line", "Syntax error:\n" + QString(3'000'000, u'y')},
      {"150,000 line ends", "Version " + repeated(QStringLiteral("1\n"), 150'000)},
      {"900 KB of pairs", repeated(kX, 450'000)},
  };
  for (const Case& c : cases) {
    const QString shown = boundedText(c.text, limits);
    EXPECT_LE(shown.size(), most) << c.name;
    // At most lines - 1 line feeds means no more than the allowed number of lines.
    EXPECT_LE(shown.count(u'\n'), limits.lines - 1) << c.name;
    EXPECT_TRUE(shown.endsWith(QChar(platform::kEllipsis))) << c.name;
    EXPECT_TRUE(c.text.startsWith(shown.chopped(1))) << c.name;  // the start, as it was
  }
}

}  // namespace
