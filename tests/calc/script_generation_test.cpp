/*
 * Tests GenerateScript, which fills calc::ScriptTemplate with the user's text and with a Format
 * pattern built by ValuePattern. The generated script ends every line with a single CR. The tests
 * pin the template's size and shape and the exact default script. They also cover how
 * DefinesFunction decides between inserting the text unchanged and wrapping it as the body of F.
 * Finally, they check that line numbers counted in the stored script lead GetErrorAtLine back to
 * the user's own lines.
 */
#include "calc/ScriptGeneration.h"
#include "calc/ScriptLines.h"
#include "calc/ScriptTemplate.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString kDefaultFunction = QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)");

// Splits on CR alone, the only line end GenerateScript emits, so each list index equals the
// script's zero-based line number.
QStringList CrLines(const QString& script) { return script.split(QLatin1Char('\r')); }

// 503 bytes holding 22 CRs make 23 lines, the last with no CR after it. Neither LF nor TAB may
// appear, since GetEol treats TAB as a line end too.
TEST(ScriptTemplate, Is503BytesIn23CrLinesWithoutLfOrTab) {
  EXPECT_EQ(calc::ScriptTemplate.size(), 503u);
  EXPECT_EQ(std::count(calc::ScriptTemplate.begin(), calc::ScriptTemplate.end(), '\r'), 22);
  EXPECT_EQ(calc::ScriptTemplate.find('\n'), std::string_view::npos);
  EXPECT_EQ(calc::ScriptTemplate.find('\t'), std::string_view::npos);
  EXPECT_NE(calc::ScriptTemplate.back(), '\r');
}

// The template has 23 lines. An expression replaces the placeholder line at index 21 with five
// lines (Function, Dim D, D =, Return D, End Function), giving 27.
TEST(GenerateScript, DefaultFunctionByteForByte) {
  const QStringList expected = {
      "Dim i, NbrPt As Integer",
      "Dim T, Pi, x, dx, xmin, xmax, Y As double",
      "Dim Arguments As String",
      "",
      "Pi = 3.141592653589793",
      "Arguments = Input(\"\")",
      "xmin = CDbl(NthField(Arguments,\";\",1))",
      "xmax= CDbl(NthField(Arguments,\";\",2))",
      "NbrPt = Val(NthField(Arguments,\";\",3))",
      "",
      "T = 1",
      "dx = (xmax-xmin)/NbrPt",
      "",
      "Print \"start\"",
      "for i = 0 to NbrPt",
      "   x = xmin+dx*i",
      "   Y = F(x)",
      "   Print Format(x,\"+#.00000e\")+\";\" + Format(Y,\"+#.00000e\")",
      "next i",
      "Print \"end\"",
      "'----------------------------------------",
      "Function F(x as double) as double",
      "Dim D as double",
      "D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)",
      "Return D",
      "End Function",
      "'----------------------------------------",
  };
  ASSERT_EQ(expected.size(), 27);
  const QString script = calc::GenerateScript(kDefaultFunction, 5);
  EXPECT_EQ(script.toUtf8(), expected.join(QLatin1Char('\r')).toUtf8());
}

// The pattern is a quoted "+#." then one zero per decimal then "e"; negative counts act as 0. The
// length is therefore max(decimals, 0) + 6: two quotes plus +, #, . and e.
TEST(ValuePattern, DecimalsGiveZeros) {
  struct Case {
    int decimals;
    const char* pattern;
  };
  const Case cases[] = {
      {0, "\"+#.e\""},
      {-3, "\"+#.e\""},
      {5, "\"+#.00000e\""},
      {8, "\"+#.00000000e\""},
      {10, "\"+#.0000000000e\""},
  };
  for (const Case& c : cases) {
    const QString p = calc::ValuePattern(c.decimals);
    EXPECT_EQ(p, QString::fromLatin1(c.pattern)) << c.decimals;
    EXPECT_EQ(p.size(), std::max(c.decimals, 0) + 6) << c.decimals;
  }
}

// Index 17 is the Print inside the loop, and both of its Format calls take the pattern, so 8
// decimals give eight zeros in each.
TEST(GenerateScript, PatternReplacesBothPlaceholdersOfTheLoop) {
  const QStringList lines = CrLines(calc::GenerateScript(QStringLiteral("x"), 8));
  EXPECT_EQ(lines[17],
            QStringLiteral("   Print Format(x,\"+#.00000000e\")+\";\" + Format(Y,\"+#.00000000e\")"));
}

// The word Function is found in any letter case and anywhere: inside a comment or a longer name
// counts, while "Functio" and empty text do not.
TEST(DefinesFunction, AsciiCaseInsensitiveAnywhere) {
  struct Case {
    const char* text;
    bool defines;
  };
  const Case cases[] = {
      {"Function F(x as double) as double\nReturn x\nEnd Function", true},
      {"x*x ' no Function here", true},
      {"FUNCTION", true},
      {"myfunctionname", true},
      {"sin(x)", false},
      {"Functio", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::DefinesFunction(QString::fromUtf8(c.text)), c.defines) << c.text;
}

// Because the comment contains Function, the text counts as a whole function and replaces the
// placeholder unchanged. The script keeps 23 lines and gets no F wrapper.
TEST(GenerateScript, TextWithFunctionInACommentIsInsertedUnchanged) {
  const QString text = QStringLiteral("x*x ' Function");
  const QStringList lines = CrLines(calc::GenerateScript(text, 5));
  ASSERT_EQ(lines.size(), 23);
  EXPECT_EQ(lines[21], text);
  EXPECT_EQ(lines[22], QStringLiteral("'----------------------------------------"));
}

// The mixed CRLF, LF and CR ends all become single CRs, so the six user lines fill indexes 21 to
// 26 and the closing comment makes 28 lines.
TEST(GenerateScript, WholeFunctionKeepsItsLinesWithCrEnds) {
  const QString text = QStringLiteral(
      "Function F(x as double) as double\r\n  If x < 0 Then\n    Return -x\r  End If\nReturn x\n"
      "End Function");
  const QString script = calc::GenerateScript(text, 5);
  EXPECT_FALSE(script.contains(QLatin1Char('\n')));
  const QStringList lines = CrLines(script);
  ASSERT_EQ(lines.size(), 21 + 6 + 1);
  EXPECT_EQ(lines[21], QStringLiteral("Function F(x as double) as double"));
  EXPECT_EQ(lines[22], QStringLiteral("  If x < 0 Then"));
  EXPECT_EQ(lines[23], QStringLiteral("    Return -x"));
  EXPECT_EQ(lines[26], QStringLiteral("End Function"));
}

// The first line of the expression becomes D = x*2, and each later line is added as its own
// statement of F before Return D.
TEST(GenerateScript, MultiLineExpressionBecomesStatementsOfF) {
  const QString text = QStringLiteral("x*2\nD = D + 1\r\nD = D / 3");
  const QStringList lines = CrLines(calc::GenerateScript(text, 5));
  const QStringList tail = lines.mid(21);
  EXPECT_EQ(tail, (QStringList{"Function F(x as double) as double", "Dim D as double", "D = x*2",
                               "D = D + 1", "D = D / 3", "Return D", "End Function",
                               "'----------------------------------------"}));
}

// Text that looks like the placeholders is not substituted: the pattern lands only in the Print
// line, and the user's letters stay as typed.
TEST(GenerateScript, PlaceholdersTypedByTheUserStay) {
  const QString text = QStringLiteral("FFFFFF + XXXXXX");
  const QStringList lines = CrLines(calc::GenerateScript(text, 5));
  EXPECT_EQ(lines[23], QStringLiteral("D = FFFFFF + XXXXXX"));
  EXPECT_EQ(lines[17],
            QStringLiteral("   Print Format(x,\"+#.00000e\")+\";\" + Format(Y,\"+#.00000e\")"));
}

TEST(GenerateScript, FaultyLineOfAUserTextOfSeveralLinesIsFound) {
  // With every line end made CR the engine's line numbers index the stored script.
  const QString text = QStringLiteral("1\r\nD = D +* 2\nD = D - 1");
  const QString script = calc::GenerateScript(text, 5);
  EXPECT_EQ(calc::GetErrorAtLine(script, 23), QStringLiteral("D = 1"));
  EXPECT_EQ(calc::GetErrorAtLine(script, 24), QStringLiteral("D = D +* 2"));
  EXPECT_EQ(calc::GetErrorAtLine(script, 25), QStringLiteral("D = D - 1"));
}

// CRLF counts as one line end, but LF followed by CR counts as two and gives two CRs.
TEST(ToCrLineEnds, EveryLineEndBecomesOneCr) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"a\nb", "a\rb"},     {"a\r\nb", "a\rb"},   {"a\rb", "a\rb"},   {"a\n\nb", "a\r\rb"},
      {"a\r\n\r\nb", "a\r\rb"}, {"a\n\rb", "a\r\rb"}, {"\n", "\r"},    {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(calc::ToCrLineEnds(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

}  // namespace
