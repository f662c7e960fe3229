/*
 * Tests the string functions of text/Strings.h. Positions and lengths count UTF-8 characters from
 * one, and letter case folds only for ASCII letters. A stray byte of broken UTF-8 counts as one
 * character.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/Strings.h"

namespace {

using namespace text;

// A result of 0 means not found, also for an empty find. A start below 1 acts as 1, so a start of
// -3 in "abc" still finds "a" at 1. In "éaéa", a start of 3 gives 4 because "é" counts as one
// character.
TEST(InStr, PositionsCountCharactersFromOne) {
  const struct {
    int start;  // 0: the form without a start
    const char* text;
    const char* find;
    int expected;
  } cases[] = {
      {0, "Hello", "l", 3},
      {0, "Hello", "z", 0},
      {0, "Hello", "", 0},
      {0, "", "a", 0},
      {0, "Hello", "LL", 3},  // ASCII case-insensitive
      {0, "Doc.oRd", ".ORD", 4},
      {0, "été.oRd", ".ord", 4},  // characters, not bytes
      {0, "Été", "été", 0},       // only ASCII letters fold
      {4, "Hello", "l", 4},
      {5, "Hello", "l", 0},
      {-3, "abc", "a", 1},
      {10, "abc", "a", 0},
      {2, "éaéa", "a", 2},
      {3, "éaéa", "a", 4},
      {1, "abcabc", "abcabcd", 0},
  };
  for (const auto& c : cases) {
    // A start of 0 selects the overload without a start, so one table checks both forms.
    const int got = c.start == 0 ? InStr(c.text, c.find) : InStr(c.start, c.text, c.find);
    EXPECT_EQ(got, c.expected) << c.start << " '" << c.text << "' '" << c.find << "'";
  }
}

// Matches are taken left to right without overlap: "aaa" with "aa" gives "ba". An empty find
// leaves the text as it is.
TEST(ReplaceAll, ReplacesEveryOccurrenceFoundAsInStrFindsIt) {
  const struct {
    const char* text;
    const char* find;
    const char* repl;
    const char* expected;
  } cases[] = {
      {"a.b.c", ".", ",", "a,b,c"},
      {"AbAB", "ab", "x", "xx"},
      {"aaa", "aa", "b", "ba"},
      {"abc", "", "x", "abc"},
      {"abc", "b", "", "ac"},
      {"aXa", "x", "xx", "axxa"},  // the replacement is not searched again
      {"", "a", "b", ""},
      {"é.é", ".", "·", "é·é"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.find, c.repl), c.expected) << c.text;
}

// Mid's start counts from 1, and 0 acts as 1. A negative length means the rest of the text, and
// lengths past the end are clipped.
TEST(Substrings, LeftRightMidCountCharacters) {
  EXPECT_EQ(Left("héllo", 2), "hé");
  EXPECT_EQ(Left("abc", 0), "");
  EXPECT_EQ(Left("abc", -1), "");
  EXPECT_EQ(Left("abc", 10), "abc");
  EXPECT_EQ(Right("héllo", 4), "éllo");
  EXPECT_EQ(Right("abc", 5), "abc");
  EXPECT_EQ(Right("abc", 0), "");
  EXPECT_EQ(Right("Doc.oRd", 4), ".oRd");
  EXPECT_EQ(Mid("héllo", 2), "éllo");
  EXPECT_EQ(Mid("héllo", 2, 2), "él");
  EXPECT_EQ(Mid("abc", 0, 2), "ab");
  EXPECT_EQ(Mid("abc", 5), "");
  EXPECT_EQ(Mid("abc", 2, -1), "bc");
  EXPECT_EQ(Mid("abc", 2, 0), "");
  EXPECT_EQ(Mid("abc", 3, 10), "c");
}

TEST(Lengths, CharactersAndBytes) {
  EXPECT_EQ(Len("héllo"), 5);
  EXPECT_EQ(LenB("héllo"), 6);
  EXPECT_EQ(Len("é"), 1);
  EXPECT_EQ(LenB("é"), 2);
  EXPECT_EQ(Len(""), 0);
  EXPECT_EQ(Len("a€b"), 3);
  EXPECT_EQ(Len("\xF0\x9F\x98\x80"), 1);
  // Broken UTF-8: every stray byte is a character of its own, so nothing is skipped or lost.
  EXPECT_EQ(Len("\xFF\xFE"), 2);
  // "\xC3" opens a two-byte sequence but ends the text, so it stands alone and Mid returns it
  // unchanged.
  EXPECT_EQ(Len("a\xC3"), 2);
  EXPECT_EQ(Mid("a\xC3z", 2, 1), "\xC3");
}

// Chr gives "" for negative codes, for surrogates such as 0xD800 and for codes above 0x10FFFF.
TEST(Characters, AscAndChr) {
  const struct {
    const char* text;
    int code;
  } cases[] = {{"A", 65}, {"\t", 9}, {"\"", 34}, {"é", 233}, {"€", 8364}, {"\xF0\x9F\x98\x80", 0x1F600}};
  for (const auto& c : cases) {
    EXPECT_EQ(Asc(c.text), c.code) << c.text;
    EXPECT_EQ(Chr(c.code), c.text) << c.code;
  }
  EXPECT_EQ(Asc("Abc"), 65);
  EXPECT_EQ(Asc(""), 0);
  EXPECT_EQ(Chr(-1), "");
  EXPECT_EQ(Chr(0xD800), "");
  EXPECT_EQ(Chr(0x110000), "");
  // These codes sit at each boundary between UTF-8 sequence lengths, up to the last valid code
  // point.
  for (int code : {1, 31, 127, 128, 2047, 2048, 65535, 65536, 0x10FFFF}) EXPECT_EQ(Asc(Chr(code)), code) << code;
}

TEST(Case, TrimAndAsciiCase) {
  EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(""), "");
  EXPECT_EQ(UpperCase("abc.oRd é"), "ABC.ORD é");
  EXPECT_EQ(LowerCase("ABC.ORD É"), "abc.ord É");
}

// CompareText orders by byte after ASCII folding, and a prefix sorts before the longer text.
TEST(Comparison, OneAsciiCaseInsensitiveRule) {
  EXPECT_TRUE(SameText("File.ORD", "file.ord"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("a", "ab"));
  EXPECT_FALSE(SameText("é", "É"));
  EXPECT_TRUE(SameText("TRUE", "true"));
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  EXPECT_EQ(CompareText("Start", "start"), 0);
  EXPECT_LT(CompareText("ab", "abc"), 0);
  EXPECT_GT(CompareText("abc", "ab"), 0);
  EXPECT_LT(CompareText("\t", " "), 0);  // a control character is less than " "
  EXPECT_LT(CompareText(std::string(1, '\x01'), " "), 0);
  EXPECT_GT(CompareText("é", "z"), 0);  // bytes above ASCII sort after it
  EXPECT_TRUE(EndsWithText("Doc.oRd", ".ORD"));
  EXPECT_TRUE(EndsWithText("Doc.oRd", ""));
  EXPECT_FALSE(EndsWithText("oRd", ".oRd"));
  EXPECT_FALSE(EndsWithText("x.oRd ", ".oRd"));
}

}  // namespace
