#include "graph/ReadOut.h"

#include "text/Format.h"

#include <gtest/gtest.h>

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
  graph::ReadOutBasis basis(bool inverse = false) const {
    graph::ReadOutBasis b;
    b.mapping = inverse ? graph::Mapping{20, 100, -40, 200} : graph::Mapping{40, 400, -20, 300};
    b.inverse = inverse;
    b.AbsMin = -5;
    b.AbsMax = 5;
    graph::StepOfPoints(absc.data(), absc.size(), b.origin, b.step);
    b.ord = ord.data();
    b.count = ord.size();
    b.paper = 0xFFF3CB;
    return b;
  }
};

TEST(ReadOut, WorkedExampleInRange) {
  const Squares s;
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
  b.mapping.ax = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
  b = s.basis();
  b.mapping.ax = 0;  // u infinite
  EXPECT_FALSE(graph::ComputeReadOut(b, 421, 200, 482).inRange);
}

TEST(ReadOut, ValueWithoutPixelDrawsOnlyTheLineThroughTheMouse) {
  Squares s;
  s.ord[56] = std::numeric_limits<double>::infinity();
  graph::ReadOut r = graph::ComputeReadOut(s.basis(), 421, 200, 482);
  ASSERT_TRUE(r.inRange);
  EXPECT_TRUE(r.hasColumn);
  EXPECT_FALSE(r.hasRow);
  EXPECT_EQ(r.valueText, "x = +5.250000e-1, f(x) = y = " + text::Format(r.v, "+0.000000e"));

  graph::ReadOutBasis b = s.basis();
  b.mapping.ay = std::numeric_limits<double>::infinity();  // a zero span of the values
  s.ord[56] = 0.36;
  r = graph::ComputeReadOut(b, 421, 200, 482);
  ASSERT_TRUE(r.inRange);
  EXPECT_FALSE(r.hasRow);
}

}  // namespace
