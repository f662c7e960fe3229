/*
 * Checks FixeScales, which sets a framing's window and derives a linear mapping from it and the
 * canvas size. The window is either the data's extrema widened by a margin percentage or given by
 * hand. The mapping is column = ax v + bx and row = ay v + by, with the top of the window on row
 * 0. The tests read both the window written back into the Framing and the mapping returned,
 * including degenerate spans, non-finite bounds and an empty canvas.
 */
#include "graph/Scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using graph::Extrema;
using graph::Framing;
using graph::Mapping;

Framing automatic(int margin) {
  Framing f;
  f.AutoMargin = true;
  f.AutoMarginValue = margin;
  return f;
}

Framing manual(double xmin, double xmax, double ymin, double ymax) {
  Framing f;
  f.AutoMargin = false;
  f.window = {xmin, xmax, ymin, ymax};
  return f;
}

// These apply a mapping to a value to get its pixel column or row.
double column(const Mapping& m, double v) { return m.ax * v + m.bx; }
double row(const Mapping& m, double v) { return m.ay * v + m.by; }

const Extrema kData{-5, 5, -1, 3};

// Margin 5 widens each span by 5 percent, half at each end, so 10 becomes 10.5 and 4 becomes 4.2.
// Then 420 rows over 4.2 give ay = -100 and by = 310, putting 3.1 on row 0.
TEST(FixeScales, AutomaticWindowWidensTheDataByTheMargin) {
  Framing f = automatic(5);
  const Mapping m = graph::FixeScales(f, kData, false, 725, 420);
  EXPECT_DOUBLE_EQ(f.window.Xmin, -5.25);
  EXPECT_DOUBLE_EQ(f.window.Xmax, 5.25);
  EXPECT_DOUBLE_EQ(f.window.Ymin, -1.1);
  EXPECT_DOUBLE_EQ(f.window.Ymax, 3.1);
  EXPECT_DOUBLE_EQ(m.ax, 725 / 10.5);
  EXPECT_DOUBLE_EQ(m.bx, 362.5);
  EXPECT_DOUBLE_EQ(m.ay, -100);
  EXPECT_DOUBLE_EQ(m.by, 310);
  EXPECT_NEAR(row(m, 3.1), 0, 1e-9);
}

// In inverse mode the data's value range feeds the horizontal window and its abscissae feed the
// vertical one.
TEST(FixeScales, InverseModeSwapsWhichExtremaFeedWhichRange) {
  Framing f = automatic(5);
  const Mapping m = graph::FixeScales(f, kData, true, 725, 420);
  EXPECT_DOUBLE_EQ(f.window.Xmin, -1.1);
  EXPECT_DOUBLE_EQ(f.window.Xmax, 3.1);
  EXPECT_DOUBLE_EQ(f.window.Ymin, -5.25);
  EXPECT_DOUBLE_EQ(f.window.Ymax, 5.25);
  EXPECT_NEAR(column(m, -1.1), 0, 1e-9);
  EXPECT_NEAR(column(m, 3.1), 725, 1e-9);
  EXPECT_NEAR(row(m, -5.25), 420, 1e-9);
  EXPECT_NEAR(row(m, 5.25), 0, 1e-9);
}

TEST(FixeScales, MarginZeroPutsTheExtremesOnTheEdges) {
  Framing f = automatic(0);
  const Mapping m = graph::FixeScales(f, kData, false, 725, 420);
  EXPECT_NEAR(column(m, -5), 0, 1e-9);
  EXPECT_NEAR(column(m, 5), 725, 1e-9);
  EXPECT_NEAR(row(m, -1), 420, 1e-9);
  EXPECT_NEAR(row(m, 3), 0, 1e-9);
}

// Minus 50 percent shrinks 10 to 5 and 4 to 2 about the same centres.
TEST(FixeScales, NegativeMarginShrinksTheWindowAroundTheSameCentre) {
  Framing f = automatic(-50);
  graph::FixeScales(f, kData, false, 725, 420);
  EXPECT_DOUBLE_EQ(f.window.Xmin, -2.5);
  EXPECT_DOUBLE_EQ(f.window.Xmax, 2.5);
  EXPECT_DOUBLE_EQ(f.window.Ymin, 0);
  EXPECT_DOUBLE_EQ(f.window.Ymax, 2);
}

// The mapping depends only on the window and canvas, so -2..8 on 500 columns gives ax = 50 and bx
// = 100 in either mode.
TEST(FixeScales, ManualWindowIsKeptInBothModes) {
  for (const bool inverse : {false, true}) {
    Framing f = manual(-2, 8, -1, 1);
    const Mapping m = graph::FixeScales(f, kData, inverse, 500, 200);
    EXPECT_EQ(f.window.Xmin, -2);
    EXPECT_EQ(f.window.Xmax, 8);
    EXPECT_EQ(f.window.Ymin, -1);
    EXPECT_EQ(f.window.Ymax, 1);
    EXPECT_DOUBLE_EQ(m.ax, 50);
    EXPECT_DOUBLE_EQ(m.bx, 100);
    EXPECT_DOUBLE_EQ(m.ay, -100);
    EXPECT_DOUBLE_EQ(m.by, 100);
  }
}

// A zero value span is written back unchanged, yet the mapping stays finite and puts the value on
// the middle row, 420 / 2 = 210.
TEST(FixeScales, ConstantFunctionSitsInTheMiddleWithoutDividingByZero) {
  for (const double value : {3.0, 0.0, -1e-12, 1e300}) {
    Framing f = automatic(5);
    const Mapping m = graph::FixeScales(f, Extrema{-5, 5, value, value}, false, 725, 420);
    EXPECT_EQ(f.window.Ymin, value);  // the window written is the data's, span zero
    EXPECT_EQ(f.window.Ymax, value);
    ASSERT_TRUE(std::isfinite(m.ay) && std::isfinite(m.by)) << value;
    EXPECT_LT(m.ay, 0);
    EXPECT_NEAR(row(m, value), 210, 1e-6) << value;
    EXPECT_NEAR(column(m, 0), 362.5, 1e-9);
  }
}

TEST(FixeScales, EqualManualBoundsAcrossPutTheValueInTheMiddle) {
  Framing f = manual(2, 2, -1, 1);
  const Mapping m = graph::FixeScales(f, kData, false, 800, 400);
  ASSERT_TRUE(std::isfinite(m.ax) && std::isfinite(m.bx));
  EXPECT_NEAR(column(m, 2), 400, 1e-9);
}

// An infinite Xmax leaves ax and bx NaN, while -1..1 on 400 rows still gives ay = -200 and by =
// 200.
TEST(FixeScales, NotFiniteBoundGivesNoMappingOnThatAxisOnly) {
  Framing f = manual(-1, std::numeric_limits<double>::infinity(), -1, 1);
  const Mapping m = graph::FixeScales(f, kData, false, 800, 400);
  EXPECT_TRUE(std::isnan(m.ax));
  EXPECT_TRUE(std::isnan(m.bx));
  EXPECT_DOUBLE_EQ(m.ay, -200);
  EXPECT_DOUBLE_EQ(m.by, 200);
}

// The span 2e308 exceeds the largest double and is itself infinite, yet the ends still land on
// columns 0 and 800.
TEST(FixeScales, SpanThatOverflowsStillMapsTheEnds) {
  Framing f = manual(-1e308, 1e308, -1, 1);
  const Mapping m = graph::FixeScales(f, kData, false, 800, 400);
  ASSERT_TRUE(std::isfinite(m.ax) && std::isfinite(m.bx));
  EXPECT_NEAR(column(m, -1e308), 0, 1e-6);
  EXPECT_NEAR(column(m, 1e308), 800, 1e-6);
}

TEST(FixeScales, CanvasWithoutAreaGivesFiniteMapping) {
  Framing f = automatic(5);
  const Mapping m = graph::FixeScales(f, kData, false, 0, 0);
  EXPECT_TRUE(std::isfinite(m.ax) && std::isfinite(m.bx) && std::isfinite(m.ay) &&
              std::isfinite(m.by));
}

}  // namespace
