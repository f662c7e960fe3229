/*
 * Checks the helpers that read one line printed by a generated script: ClassifyPrinted tells a
 * start or end marker from a point, SplitPointLine cuts the x and f(x) fields at ';', and
 * ParsePointLine turns both into doubles.
 */
#include "calc/PointsLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ClassifyPrinted, StartAndEndIgnoreCaseOtherTextsArePoints) {
  struct Case {
    const char* line;
    calc::PrintedKind kind;
  };
  using K = calc::PrintedKind;
  // Only the whole word, in any case, is a marker; a trailing space, a longer word or an empty
  // line counts as a point.
  const Case cases[] = {
      {"start", K::Start}, {"START", K::Start}, {"Start", K::Start}, {"end", K::End},
      {"END", K::End},     {"end ", K::Point},  {"starts", K::Point}, {"", K::Point},
      {"+1.00000e+0;+2.00000e+0", K::Point},
  };
  for (const Case& c : cases) EXPECT_EQ(calc::ClassifyPrinted(c.line), c.kind) << c.line;
}

TEST(SplitPointLine, FirstAndSecondField) {
  struct Case {
    const char* line;
    const char* x;
    const char* fx;
  };
  // The first ';' ends x and the second ends f(x); a missing field is empty, and a third field is
  // dropped.
  const Case cases[] = {
      {"-5.00000e+0;+9.27435e-1", "-5.00000e+0", "+9.27435e-1"},
      {"hello", "hello", ""},
      {"a;b;c", "a", "b"},
      {";b", "", "b"},
      {"a;", "a", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const calc::PointFields f = calc::SplitPointLine(c.line);
    EXPECT_EQ(f.x, c.x) << c.line;
    EXPECT_EQ(f.fx, c.fx) << c.line;
  }
}

TEST(ParsePointLine, ReadsBothNumbersAsPrinted) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* line;
    double x, y;
  };
  // A comma is read as the decimal point, and text that is no number gives 0.
  const Case cases[] = {
      {"-5.00000e+0;+9.27435e-1", -5.0, 0.927435},
      {"+0.00000e+0;-2.50000e-1", 0.0, -0.25},
      {"+0.00000e+0;+inf", 0.0, inf},
      {"+1.00000e+0;-inf", 1.0, -inf},
      {"1,5;2", 1.5, 2.0},
      {"text", 0.0, 0.0},
  };
  for (const Case& c : cases) {
    const calc::PointValues v = calc::ParsePointLine(c.line);
    EXPECT_DOUBLE_EQ(v.x, c.x) << c.line;
    if (std::isinf(c.y))
      EXPECT_EQ(v.y, c.y) << c.line;
    else
      EXPECT_DOUBLE_EQ(v.y, c.y) << c.line;
  }
  // NaN never compares equal to itself, so it is checked with isnan.
  EXPECT_TRUE(std::isnan(calc::ParsePointLine("+1.00000e+0;nan").y));
}

}  // namespace
