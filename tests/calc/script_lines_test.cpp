/*
 * Tests the helpers that find a script line by number. GetEol reports the first line-end sequence
 * and its length. GetLine returns the line at a zero-based index only when a line end closes that
 * line. GetErrorAtLine applies this to a generated script.
 */
#include "calc/ScriptGeneration.h"
#include "calc/ScriptLines.h"

#include <gtest/gtest.h>

namespace {

// With no line end, the result is a single NUL character of length 1. A line-end character
// followed by another is reported as a two-character sequence: CRLF, LFCR or CR CR.
TEST(GetEol, FindsTheFirstLineEndSequence) {
  struct Case {
    QString text;
    QString eol;
  };
  const Case cases[] = {
      {"abc", QString(QChar(0))},
      {"", QString(QChar(0))},
      {"ab\rcd", "\r"},
      {"ab\ncd", "\n"},
      {"ab\r\ncd", "\r\n"},
      {"ab\n\rcd", "\n\r"},
      {"ab\r\rcd", "\r\r"},  // an empty line follows
      {"ab\tcd", "\t"},      // a TAB counts as a line end
      {"ab\r", "\r"},
      {"\nab", "\n"},
  };
  for (const Case& c : cases) {
    int length = -1;
    EXPECT_EQ(calc::GetEol(c.text, length), c.eol) << c.text.toStdString();
    EXPECT_EQ(length, c.eol.size()) << c.text.toStdString();
  }
}

// A line with no separator after it reads as empty. So do indexes past the end or below zero, and
// a text of one character.
TEST(GetLine, ReturnsOnlyLinesThatALineEndCloses) {
  struct Case {
    QString text;
    int index;
    QString line;
  };
  const QString cr = QStringLiteral("\r");
  const Case cases[] = {
      {"ab\rcd\ref", 0, "ab"},
      {"ab\rcd\ref", 1, "cd"},
      {"ab\rcd\ref", 2, ""},  // last line, no line end after it
      {"ab\rcd\ref", 3, ""},
      {"ab\rcd\ref", -1, ""},
      {"ab\r\rcd\r", 1, ""},  // an empty line
      {"ab\r\rcd\r", 2, "cd"},
      {"\rab\r", 0, ""},
      {"\rab\r", 1, "ab"},
      {"a", 0, ""},  // a text of one character
      {"", 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::GetLine(c.text, c.index, cr, 1), c.line)
        << c.text.toStdString() << " line " << c.index;
}

// The length argument must match the separator: 2 for CRLF. The unterminated "three" still reads
// as empty.
TEST(GetLine, TwoCharacterSequence) {
  const QString text = QStringLiteral("one\r\ntwo\r\nthree");
  EXPECT_EQ(calc::GetLine(text, 0, QStringLiteral("\r\n"), 2), QStringLiteral("one"));
  EXPECT_EQ(calc::GetLine(text, 1, QStringLiteral("\r\n"), 2), QStringLiteral("two"));
  EXPECT_EQ(calc::GetLine(text, 2, QStringLiteral("\r\n"), 2), QString());
}

// Index 23 is the wrapped expression inside F. Indexes 27, 1000 and -1 lie outside the script and
// read as empty.
TEST(GetErrorAtLine, LinesOfTheGeneratedScript) {
  const QString script =
      calc::GenerateScript(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"), 5);
  struct Case {
    int line;
    QString text;
  };
  const Case cases[] = {
      {0, "Dim i, NbrPt As Integer"},
      {3, ""},
      {11, "dx = (xmax-xmin)/NbrPt"},
      {16, "   Y = F(x)"},
      {21, "Function F(x as double) as double"},
      {23, "D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"},
      {25, "End Function"},
      {26, ""},  // the closing comment has no line end after it
      {27, ""},
      {1000, ""},
      {-1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(calc::GetErrorAtLine(script, c.line), c.text) << c.line;
}

}  // namespace
