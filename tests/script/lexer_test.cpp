// Tokens: line numbers under every line end, literal kinds, keywords in any case, comments.
#include <gtest/gtest.h>

#include <cmath>

#include "script/Lexer.h"
#include "script/Types.h"

namespace {

using script::Tok;

TEST(Lexer, LinesCountFromZeroAndEachLineEndCountsOnce) {
  // LF, CRLF, CR, then an empty line ended by CRLF.
  const auto toks = script::tokenize("a\nb\r\nc\rd\r\r\ne");
  std::vector<std::pair<std::string, int>> names;
  for (const auto& t : toks)
    if (t.kind == Tok::Ident) names.emplace_back(t.text, t.line);
  EXPECT_EQ(names, (std::vector<std::pair<std::string, int>>{{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 5}}));
  EXPECT_EQ(toks.back().kind, Tok::End);
  // The End token carries the line of the last text.
  EXPECT_EQ(toks.back().line, 5);
}

struct LiteralCase {
  const char* text;
  Tok kind;
  double value;
};

// 2147483647 is the largest 32-bit signed value, so one more becomes a Double. Every row with a
// point or an exponent gives a Double, and an exponent past the Double range gives HUGE_VAL.
// 2e-324 lies below half the smallest subnormal (about 2.47e-324) and reads as 0, while 3e-324
// lies above that half and reads as the subnormal itself. The long row's value is far below any
// Double, so it too reads as 0.
const LiteralCase kLiterals[] = {
    {"0", Tok::IntLit, 0},
    {"2147483647", Tok::IntLit, 2147483647.0},
    {"2147483648", Tok::DoubleLit, 2147483648.0},   // too large for an Integer
    {"1.5", Tok::DoubleLit, 1.5},
    {".25", Tok::DoubleLit, 0.25},
    {"3.", Tok::DoubleLit, 3.0},
    {"1e3", Tok::DoubleLit, 1000.0},
    {"2E-2", Tok::DoubleLit, 0.02},
    {"1e999", Tok::DoubleLit, HUGE_VAL},
    // below the smallest Double: 0, or the nearest subnormal, as Val reads them
    {"1e-400", Tok::DoubleLit, 0.0},
    {"2e-324", Tok::DoubleLit, 0.0},
    {"3e-324", Tok::DoubleLit, 4.9406564584124654e-324},
    {"1e-310", Tok::DoubleLit, 1e-310},
    {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
     "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
     Tok::DoubleLit, 0.0},
};

class Literals : public testing::TestWithParam<LiteralCase> {};

TEST_P(Literals, KindAndValue) {
  const auto toks = script::tokenize(GetParam().text);
  // One literal plus the End token, so a literal must not split into two tokens.
  ASSERT_EQ(toks.size(), 2u);
  EXPECT_EQ(toks[0].kind, GetParam().kind);
  // Integer literals carry their value in ival and Doubles in dval, so the value is read from the
  // field that matches the kind.
  const double v = toks[0].kind == Tok::IntLit ? toks[0].ival : toks[0].dval;
  EXPECT_EQ(v, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Table, Literals, testing::ValuesIn(kLiterals));

TEST(Lexer, KeywordsInAnyCaseNamesKeptAsWritten) {
  const auto toks = script::tokenize("DIM Total as INTEGER");
  // DIM, Total, as, INTEGER and End make five tokens.
  ASSERT_EQ(toks.size(), 5u);
  EXPECT_EQ(toks[0].kind, Tok::KwDim);
  EXPECT_EQ(toks[1].kind, Tok::Ident);
  EXPECT_EQ(toks[1].text, "Total");
  EXPECT_EQ(toks[2].kind, Tok::KwAs);
  EXPECT_EQ(toks[3].kind, Tok::Ident);   // type names are plain names
}

TEST(Lexer, CommentsAndStrings) {
  const auto toks = script::tokenize("x = \"it's \"\"quoted\"\"\" ' comment\nREM whole line\nRemark");
  ASSERT_GE(toks.size(), 6u);
  // Inside a string a doubled quote stands for one quote and an apostrophe is plain text. Outside,
  // the apostrophe starts a comment that runs to the line end.
  EXPECT_EQ(toks[2].kind, Tok::StringLit);
  EXPECT_EQ(toks[2].text, "it's \"quoted\"");
  EXPECT_EQ(toks[3].kind, Tok::Newline);
  EXPECT_EQ(toks[4].kind, Tok::Newline);   // the Rem line leaves only its line end
  EXPECT_EQ(toks[5].kind, Tok::Ident);     // "Remark" is a name, not a comment
  EXPECT_EQ(toks[5].text, "Remark");
}

TEST(Lexer, AByteOrderMarkAtTheStartIsSkipped) {
  // With the three leading bytes skipped, the tokens are Print, 1 and End.
  const auto toks = script::tokenize("\xEF\xBB\xBFPrint 1");
  ASSERT_EQ(toks.size(), 3u);
  EXPECT_EQ(toks[0].kind, Tok::KwPrint);
}

TEST(Lexer, BadInputIsACompileErrorAtItsLine) {
  // Each source has its fault on the second line: an unclosed string, a stray character, a number
  // run into a letter, and two raw bytes.
  for (const char* src : {"\n\"open", "\n@", "\n1x", "\n\xC3\xA9"}) {
    try {
      script::tokenize(src);
      // Reached only when tokenize returns, which fails the test, because each source must throw
      // script::CompileError.
      ADD_FAILURE() << src;
    } catch (const script::CompileError& e) {
      EXPECT_EQ(e.line, 1) << src;
      EXPECT_EQ(e.code, script::CompileCode::Syntax);
    }
  }
}

}  // namespace
