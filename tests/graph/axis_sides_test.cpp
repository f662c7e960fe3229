#include "graph/GraphRender.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

struct SideCase {
  const char* name;
  double bx, by;
  int vaxis;
  bool right;
  int haxis;
  bool above;
};

class AxisSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(AxisSides, PlaceAxesOnAn800x400Canvas) {
  const SideCase& c = GetParam();
  const graph::AxisPlacement p = graph::PlaceAxes(c.bx, c.by, 800, 400);
  EXPECT_EQ(p.VaxisX, c.vaxis);
  EXPECT_EQ(p.vTicsRight, c.right);
  EXPECT_EQ(p.HaxisY, c.haxis);
  EXPECT_EQ(p.hTicsAbove, c.above);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Sides, AxisSides,
    ::testing::Values(
        // x range right of 0 / y range above 0: left edge, ticks right; bottom edge, ticks above.
        SideCase{"all_positive", -120.4, 512.0, 0, true, 399, true},
        // x range left of 0 / y range below 0: right edge, ticks left; top edge, ticks below.
        SideCase{"all_negative", 900.0, -3.0, 799, false, 0, false},
        // Exactly in the middle: ticks left of the vertical axis, below the horizontal one.
        SideCase{"middle", 400.0, 200.0, 400, false, 200, false},
        SideCase{"left_of_middle", 399.4, 201.0, 399, true, 201, true},
        SideCase{"rounds_half_away", 399.5, 199.5, 400, false, 200, false},
        SideCase{"last_column", 799.0, 399.0, 799, false, 399, true},
        SideCase{"first_column", -0.4, 0.4, 0, true, 0, false},
        SideCase{"no_mapping", kNan, kNan, 0, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
