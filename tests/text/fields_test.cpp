/*
 * Tests text::NthField and text::CountFields on literal cases. Fields count from 1, any n outside
 * the fields gives an empty string, and an empty separator leaves the whole text as one field.
 * Separators match regardless of case, as "1X2x3" split on "x" shows.
 */
#include <gtest/gtest.h>

#include "text/Fields.h"

namespace {

TEST(NthField, FieldsFromOneAndEmptyOutside) {
  const struct {
    const char* text;
    const char* sep;
    int n;
    const char* expected;
  } cases[] = {
      {"a.b.c", ".", 1, "a"},   {"a.b.c", ".", 2, "b"},     {"a.b.c", ".", 3, "c"},  {"a.b.c", ".", 4, ""},
      {"a.b.c", ".", 0, ""},    {"a.b.c", ".", -1, ""},     {"a;;c", ";", 2, ""},    {"a;;c", ";", 3, "c"},
      {"", ".", 1, ""},         {"abc", "", 1, "abc"},      {"abc", "", 2, ""},      {"x/y", "/", 1, "x"},
      {"a:b", ":", 2, "b"},     {"1,5", ",", 2, "5"},       {"a,", ",", 2, ""},      {"a--b--c", "--", 3, "c"},
      {"1X2x3", "x", 3, "3"},   {"abc", ".", 1, "abc"},     {"abc", ".", 2, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::NthField(c.text, c.sep, c.n), c.expected) << c.text << " " << c.sep << " " << c.n;
  }
}

// Empty text has no fields, while empty fields between or after separators count. Separators are
// found without overlap: "aaa" split on "aa" holds one separator, so it has 2 fields.
TEST(CountFields, SeparatorsPlusOneInANonEmptyText) {
  const struct {
    const char* text;
    const char* sep;
    int expected;
  } cases[] = {{"a.b.c", ".", 3}, {"", ".", 0},  {"abc", ".", 1},  {",,", ",", 3},
               {"a", "", 1},      {"1X2x3", "x", 3}, {"a--b--c", "--", 3}, {"aaa", "aa", 2}};
  for (const auto& c : cases) EXPECT_EQ(text::CountFields(c.text, c.sep), c.expected) << c.text << " " << c.sep;
}

TEST(NthField, EveryCountedFieldIsReachable) {
  // The trailing separator makes an empty fifth field, reachable like the others; the sixth is
  // outside.
  const char* text = "1;2;;4;";
  const int count = text::CountFields(text, ";");
  ASSERT_EQ(count, 5);
  EXPECT_EQ(text::NthField(text, ";", 4), "4");
  EXPECT_EQ(text::NthField(text, ";", 5), "");
  EXPECT_EQ(text::NthField(text, ";", 6), "");
}

}  // namespace
