/*
 * Checks the mouse read-out over a plotted curve. ComputeReadOut maps a mouse pixel back to an
 * abscissa u and finds the segment of computed points that holds u. It interpolates the value v
 * between that segment's ends, then returns the pixel and value texts with the cross-hair's lines
 * and colour. Each test builds a ReadOutBasis from the Squares fixture, alters a field or the
 * mapping, and inspects the result. The pixel text reports Y as 482 minus the mouse row.
 */
#include "graph/Pixels.h"
#include "graph/ReadOut.h"
#include "graph/Scales.h"

#include "text/Format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// y = x*x on -5..5 with 100 intervals: the abscissae -5, -4.9, ..., 5.
struct Squares {
  std::vector<double> absc, ord;
  Squares() {
    for (int i = 0; i <= 100; ++i) {
      const double x = -5.0 + i * 0.1;
      absc.push_back(x);
      ord.push_back(x * x);
    }
    ord[55] = 0.25;  // the values printed for x = 0.5 and 0.6
    ord[56] = 0.36;
  }
  // Non-inverse: column = 40 x + 400 and row = -20 y + 300, so column 421 is u = 0.525. Inverse:
  // the mouse row gives u by row = -40 u + 200, and the value lands at column 20 v + 100.
  graph::ReadOutBasis basis(bool inverse = false) const {
    graph::ReadOutBasis b;
    b.mapping = inverse ? graph::Mapping{20, 100, -40, 200} : graph::Mapping{40, 400, -20, 300};
    b.inverse = inverse;
    b.AbsMin = -5;
    b.AbsMax = 5;
    graph::StepOfPoints(absc.data(), absc.size(), b.origin, b.step);
    // This is a pointer into the vector, not a copy, so later writes to s.ord change what the
    // read-out sees, and the fixture must outlive the basis.
    b.ord = ord.data();
    b.count = ord.size();
    b.paper = 0xFFF3CB;
    return b;
  }
};

TEST(ReadOut, WorkedExampleInRange) {
  const Squares s;
  // At mouse (421, 200), u = 21 / 40 = 0.525 and the index 55.25 rounds to 55. Then r = 0.525 -
  // 0.5 = 0.025, and v = 0.25 + (0.36 - 0.25) * 0.025 / 0.1 = 0.2775.
  const graph::ReadOut r = graph::ComputeReadOut(s.basis(), 421, 200, 482);
  EXPECT_EQ(r.pixelText, "X = 421 (pixels), Y = 282 (pixels)");
  EXPECT_TRUE(r.inRange);
  EXPECT_DOUBLE_EQ(r.u, 0.525);
  EXPECT_EQ(r.i, 55);
  EXPECT_NEAR(r.r, 0.025, 1e-12);
  EXPECT_NEAR(r.v, 0.2775, 1e-12);
  EXPECT_EQ(r.valueText, "x = +5.250000e-1, f(x) = y = +2.775000e-1");
  EXPECT_TRUE(r.hasColumn);
  EXPECT_EQ(r.column, 421);
  EXPECT_TRUE(r.hasRow);
  EXPECT_EQ(r.row, 294);  // 300 - 20 * 0.2775 = 294.45
  EXPECT_EQ(r.crossColour, 0x7F7F7Fu);
}

TEST(ReadOut, IndexThatRoundsPastTheMouseStepsBack) {
  const Squares s;
  // Here u = 23 / 40 = 0.575, so v = 0.25 + 0.11 * 0.75 = 0.3325, and the row 300 - 6.65 = 293.35
  // gives 293.
  const graph::ReadOut r = graph::ComputeReadOut(s.basis(), 423, 200, 482);
  EXPECT_DOUBLE_EQ(r.u, 0.575);
  EXPECT_EQ(r.i, 55);  // 55.75 rounds to 56, whose abscissa lies right of u
  EXPECT_NEAR(r.r, 0.075, 1e-12);
  EXPECT_NEAR(r.v, 0.3325, 1e-12);
  EXPECT_EQ(r.row, 293);
}

TEST(ReadOut, EndsOfTheComputedRangeAreOutOfRange) {
  const Squares s;
  for (const int x : {600, 200, 700, 0, -5}) {  // u = 5, u = -5, beyond
    // Only abscissae strictly between AbsMin and AbsMax read out, so both ends fail like the
    // points beyond them; the pixel text is filled regardless.
    const graph::ReadOut r = graph::ComputeReadOut(s.basis(), x, 200, 482);
    EXPECT_FALSE(r.inRange) << x;
    EXPECT_EQ(r.valueText, "") << x;
    EXPECT_FALSE(r.hasColumn || r.hasRow) << x;
    EXPECT_EQ(r.pixelText, "X = " + std::to_string(x) + " (pixels), Y = 282 (pixels)");
  }
}

TEST(ReadOut, AtAComputedPointReadsItsValue) {
  const Squares s;
  const graph::ReadOut r = graph::ComputeReadOut(s.basis(), 420, 0, 482);  // u = 0.5
  EXPECT_TRUE(r.inRange);
  EXPECT_NEAR(r.v, 0.25, 1e-12);
  EXPECT_EQ(r.pixelText, "X = 420 (pixels), Y = 482 (pixels)");
}

TEST(ReadOut, InverseModeReadsTheVerticalPosition) {
  const Squares s;
  // Row 179 is u = (179 - 200) / -40 = 0.525.
  const graph::ReadOut r = graph::ComputeReadOut(s.basis(true), 5, 179, 482);
  EXPECT_TRUE(r.inRange);
  EXPECT_DOUBLE_EQ(r.u, 0.525);
  EXPECT_NEAR(r.v, 0.2775, 1e-12);
  EXPECT_EQ(r.valueText, "x = +5.250000e-1, f(x) = y = +2.775000e-1");
  EXPECT_TRUE(r.hasRow);
  EXPECT_EQ(r.row, 179);  // through the mouse
  EXPECT_TRUE(r.hasColumn);
  EXPECT_EQ(r.column, 106);  // 20 * 0.2775 + 100 = 105.55
}

// Only a paper exactly equal to 0x7F7F7F switches the cross-hair to 0x808080. Papers one step away
// in a channel, and 0x808080 itself, keep 0x7F7F7F.
TEST(ReadOut, CrossHairColourAvoidsAGreyPaper) {
  const Squares s;
  graph::ReadOutBasis b = s.basis();
  const struct {
    Color paper, cross;
  } cases[] = {{0x7F7F7F, 0x808080}, {0x7F7F7E, 0x7F7F7F}, {0x807F7F, 0x7F7F7F}, {0x808080, 0x7F7F7F}};
  for (const auto& c : cases) {
    b.paper = c.paper;
    EXPECT_EQ(graph::ComputeReadOut(b, 421, 200, 482).crossColour, c.cross) << std::hex << c.paper;
  }
}

TEST(ReadOut, NoPointsOrNoStepGivesNoValue) {
  Squares s;
  graph::ReadOutBasis b = s.basis();
  b.count = 0;  // a run that stopped before its first point; the extrema are the old ones
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
  b.count = 1;
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
  const std::vector<double> same(10, 2.0);
  double origin = 1, step = 1;
  // Identical abscissae leave a step of zero, and with that step no value is read.
  graph::StepOfPoints(same.data(), same.size(), origin, step);
  EXPECT_EQ(step, 0.0);
  b = s.basis();
  b.step = step;
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
  b.step = -0.1;  // what a refused request could have left as its step
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
}

TEST(ReadOut, MouseBeyondTheLastPointButBelowTheMaximumReadsTheLastSegment) {
  Squares s;
  graph::ReadOutBasis b = s.basis();
  // With extrema wider than the points, u may fall outside -5..5 and still be in range, but the
  // index stays within 0..99 so segment i..i+1 exists. For example, 4.975 gives index 99.75 and
  // -5.975 gives -9.75.
  b.AbsMax = 6;  // extrema wider than the points on display
  b.AbsMin = -6;
  for (const int x : {599, 590, 201, 161}) {  // u = 4.975, 4.75, -4.975, -5.975
    const graph::ReadOut r = graph::ComputeReadOut(b, x, 200, 482);
    ASSERT_TRUE(r.inRange) << x;
    EXPECT_GE(r.i, 0);
    EXPECT_LE(r.i, 99);
  }
}

TEST(ReadOut, ScaleThatIsNotFiniteCountsAsOutOfRange) {
  const Squares s;
  graph::ReadOutBasis b = s.basis();
  // A NaN scale makes u NaN, and a zero scale divides 21 by zero, making u infinite; neither reads
  // out.
  b.mapping.ax = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
  b = s.basis();
  b.mapping.ax = 0;  // u infinite
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
}

TEST(ReadOut, ValueWithoutPixelDrawsOnlyTheLineThroughTheMouse) {
  Squares s;
  // An infinite ordinate at the segment's right end makes v infinite. The column through the mouse
  // is still drawn, but no row can be placed.
  s.ord[56] = std::numeric_limits<double>::infinity();
  graph::ReadOut r = graph::ComputeReadOut(s.basis(), 421, 200, 482);
  ASSERT_TRUE(r.inRange);
  EXPECT_TRUE(r.hasColumn);
  EXPECT_FALSE(r.hasRow);
  EXPECT_EQ(r.valueText, "x = +5.250000e-1, f(x) = y = " + text::Format(r.v, "+0.000000e"));

  graph::ReadOutBasis b = s.basis();
  b.mapping.ay = std::numeric_limits<double>::infinity();  // a zero span of the values
  // This restore is seen because b.ord points into s.ord, so only the infinite ay keeps the row
  // from being drawn.
  s.ord[56] = 0.36;
  r = graph::ComputeReadOut(b, 421, 200, 482);
  ASSERT_TRUE(r.inRange);
  EXPECT_FALSE(r.hasRow);
}

TEST(ReadOut, ExtremeWindowsKeepTheCrossHairNearTheCanvas) {
  // Stored windows no plot would choose: spans of one unit in the last place, values near the
  // largest double, subnormal spans, reversed bounds. Every mouse position reads out, and the
  // cross-hair's lines stay within reach of the canvas, whatever the mapping gives.
  constexpr double ulp1 = 1.0 + DBL_EPSILON;
  struct Case {
    const char* what;
    graph::Window window;
    bool inverse;
    bool reads;  // some pixel lies strictly inside the points' abscissae
  };
  const Case cases[] = {
      {"one-ulp spans, 1e300 up", {1.0, ulp1, 1e300, 1e300 * ulp1}, false, true},
      {"one-ulp spans, inverse", {1e300, 1e300 * ulp1, 1.0, ulp1}, true, true},
      {"one-ulp value span", {-5, 5, 1.0, ulp1}, false, true},
      {"one-ulp value span, inverse", {1.0, ulp1, -5, 5}, true, true},
      {"largest doubles", {-DBL_MAX, DBL_MAX, -DBL_MAX, DBL_MAX}, false, false},
      {"1e300 across", {1e300, 2e300, -1, 1}, false, false},
      {"subnormal spans", {-1e-310, 1e-310, 0, 5e-324}, false, true},
      {"subnormal spans, inverse", {0, 5e-324, -1e-310, 1e-310}, true, true},
      {"reversed", {5, -5, 30, -1}, false, true},
      {"reversed one-ulp spans", {ulp1, 1.0, 1e300 * ulp1, 1e300}, false, true},
      {"reversed, inverse", {30, -1, 5, -5}, true, true},
  };
  const Squares s;
  constexpr int W = 725, H = 418;
  // Each window goes through FixeScales without automatic margin over data -5..5 by 0..25. A 5 by
  // 5 grid of mouse positions, canvas edges included, probes it.
  for (const Case& c : cases) {
    graph::Framing framing{false, 5, c.window};
    graph::ReadOutBasis b = s.basis(c.inverse);
    b.mapping = graph::FixeScales(framing, {-5, 5, 0, 25}, c.inverse, W, H);
    int inRange = 0;
    for (const int x : {0, 1, W / 2, W - 1, W}) {
      for (const int y : {0, 1, H / 2, H - 1, H}) {
        const graph::ReadOut r = graph::ComputeReadOut(b, x, y, 482);
        EXPECT_EQ(r.pixelText, "X = " + std::to_string(x) + " (pixels), Y = " +
                                   std::to_string(482 - y) + " (pixels)")
            << c.what;
        if (!r.inRange) {
          EXPECT_EQ(r.valueText, "") << c.what;
          continue;
        }
        ++inRange;
        EXPECT_GE(r.i, 0) << c.what;
        EXPECT_LE(r.i, 99) << c.what;
        // Every in-range read-out draws at least one line, and each drawn line is clamped to
        // within kFarOff.
        EXPECT_TRUE(r.hasColumn || r.hasRow) << c.what;
        if (r.hasColumn) {
          EXPECT_LE(std::abs(r.column), graph::kFarOff) << c.what;
        }
        if (r.hasRow) {
          EXPECT_LE(std::abs(r.row), graph::kFarOff) << c.what;
        }
        // The line through the mouse stays on the mouse.
        EXPECT_EQ(c.inverse ? r.row : r.column, c.inverse ? y : x) << c.what;
      }
    }
    // A window reads when at least one probed position is in range. The largest-doubles and 1e300
    // windows put every probed column far outside -5..5.
    EXPECT_EQ(inRange > 0, c.reads) << c.what;
  }
}

TEST(ReadOut, ValueFarOffPutsItsLineJustBeyondTheCanvas) {
  // The value 1 on a window of 1e300 .. 1e300 (1 + 2^-52): far below the bottom row.
  const Squares s;
  graph::Framing framing{false, 5, {1.0, 1.0 + DBL_EPSILON, 1e300, 1e300 * (1.0 + DBL_EPSILON)}};
  graph::ReadOutBasis b = s.basis();
  b.mapping = graph::FixeScales(framing, {-5, 5, 0, 25}, false, 725, 418);
  // Column 362 maps to an abscissa near 1, where v is about 1. Since the value window starts at
  // 1e300, that row would be enormous and is clamped to kFarOff.
  const graph::ReadOut r = graph::ComputeReadOut(b, 362, 209, 482);
  ASSERT_TRUE(r.inRange);
  EXPECT_NEAR(r.v, 1.0, 1e-9);
  EXPECT_TRUE(r.hasRow);
  EXPECT_EQ(r.row, graph::kFarOff);
  // ToPixel clamps to plus or minus kFarOff, rounds halves away from zero (293.5 to 294, -0.5 to
  // -1) and sends NaN to 0.
  EXPECT_EQ(graph::ToPixel(-1e300), -graph::kFarOff);
  EXPECT_EQ(graph::ToPixel(293.5), 294);
  EXPECT_EQ(graph::ToPixel(-0.5), -1);
  EXPECT_EQ(graph::ToPixel(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
