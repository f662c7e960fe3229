#include "graph/Tics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct TicsCase {
  const char* name;
  double min, max, a, b;
  std::string expected;
};

class GetTicsTable : public ::testing::TestWithParam<TicsCase> {};

TEST_P(GetTicsTable, GivesTheGraduationText) {
  const TicsCase& c = GetParam();
  EXPECT_EQ(graph::GetTics(c.min, c.max, c.a, c.b), c.expected);
}

const double kNan = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Ticks, GetTicsTable,
    ::testing::Values(
        // A vertical axis 400 pixels high from -5 to 5: step 1, zero left out, 5 (= max) too.
        TicsCase{"vertical_ten", -5, 5, -40, 200,
                 "400/-5.0;360/-4.0;320/-3.0;280/-2.0;240/-1.0;160/+1.0;120/+2.0;80/+3.0;40/+4.0"},
        // 0..0.37: step 0.02 gives 18 intervals, doubled to 0.04; two decimals, no leading 0.
        TicsCase{"doubled_once", 0, 0.37, 1000, 0,
                 "40/+.04;80/+.08;120/+.12;160/+.16;200/+.20;240/+.24;280/+.28;320/+.32;360/+.36"},
        // A span of 12 starts at step 1 (12 intervals) and doubles to 2.
        TicsCase{"span_twelve", 0, 12, 1, 0, "2/+2.0;4/+4.0;6/+6.0;8/+8.0;10/+10.0"},
        // 4.5: 0.2, then 0.4 (11.25 intervals still counts as 11), then 0.8; one decimal.
        TicsCase{"span_four_and_a_half", 0, 4.5, 10, 0, "8/+.8;16/+1.6;24/+2.4;32/+3.2;40/+4.0"},
        // 0.037 has the exponent -2: three decimals, step 0.004.
        TicsCase{"three_decimals", 0, 0.037, 1000, 0,
                 "4/+.004;8/+.008;12/+.012;16/+.016;20/+.020;24/+.024;28/+.028;32/+.032;36/+.036"},
        // The decimals follow the span's exponent, not the step's: 1234 gives "+####.0".
        TicsCase{"labels_from_span_exponent", 0, 1234, 0.1, 0,
                 "20/+200.0;40/+400.0;60/+600.0;80/+800.0;100/+1000.0;120/+1200.0"},
        // 9.99999999999 rounds to 1e+1 at ten decimals of mantissa: step 1.
        TicsCase{"rounds_up_to_ten", 0, 9.99999999999, 1, 0,
                 "1/+1.0;2/+2.0;3/+3.0;4/+4.0;5/+5.0;6/+6.0;7/+7.0;8/+8.0;9/+9.0"},
        // The first tick is the smallest multiple of the step not below min.
        TicsCase{"first_tick_rounded_up", -4.3, 5.2, 10, 50,
                 "10/-4.0;20/-3.0;30/-2.0;40/-1.0;60/+1.0;70/+2.0;80/+3.0;90/+4.0;100/+5.0"},
        // Nothing to graduate.
        TicsCase{"equal_bounds", 2, 2, 1, 0, ""},
        TicsCase{"reversed_bounds", 5, -5, 1, 0, ""},
        TicsCase{"nan_bound", kNan, 5, 1, 0, ""},
        TicsCase{"infinite_bound", -kInf, 5, 1, 0, ""},
        TicsCase{"infinite_scale", -5, 5, kInf, 0, ""},
        TicsCase{"nan_offset", -5, 5, 1, kNan, ""},
        // A span so small that its step underflows to zero.
        TicsCase{"step_underflows", 0, 5e-324, 1, 0, ""},
        // Ticks too far from zero for their step to be counted exactly.
        TicsCase{"huge_first_index", 1e300, 1e300 + 1e285, 1, 0, ""},
        TicsCase{"huge_negative_index", -1e19, -1e19 + 8192, 1, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GetTics, EndsQuicklyForEveryAwkwardRange) {
  // None of these may loop for long: each must come back at once.
  const double cases[][2] = {{-1e308, 1e308}, {1e-320, 2e-320}, {-2147483648.0 * 7, 1e10},
                             {1e15, 1e15 + 1}, {-1e-300, 1e-300}, {0, 1e308}};
  const auto start = std::chrono::steady_clock::now();
  for (const auto& c : cases) {
    const std::string s = graph::GetTics(c[0], c[1], 1e-300, 0);
    EXPECT_LE(graph::ParseTics(s).size(), 12u) << c[0] << ".." << c[1];
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST(GetTics, TickCountStaysWithinTenIntervals) {
  for (double span = 0.013; span < 1e6; span *= 1.37) {
    const auto tics = graph::ParseTics(graph::GetTics(0.0, span, 1.0, 0.0));
    EXPECT_GE(tics.size(), 4u) << span;
    EXPECT_LE(tics.size(), 11u) << span;
  }
}

TEST(GetTics, PositionThatRoundsToZeroReadsBackAsZero) {
  const auto tics = graph::ParseTics(graph::GetTics(0, 10, 1, -1.4));
  ASSERT_EQ(tics.size(), 9u);
  EXPECT_EQ(tics[0].position, 0);
  EXPECT_EQ(tics[0].label, "+1.0");
  EXPECT_EQ(tics[1].position, 1);
}

TEST(ParseTics, SplitsPositionsAndLabels) {
  const auto tics = graph::ParseTics("400/-5.0;/+1.5;36/+.036");
  ASSERT_EQ(tics.size(), 3u);
  EXPECT_EQ(tics[0].position, 400);
  EXPECT_EQ(tics[0].label, "-5.0");
  EXPECT_EQ(tics[1].position, 0);
  EXPECT_EQ(tics[1].label, "+1.5");
  EXPECT_EQ(tics[2].position, 36);
  EXPECT_EQ(tics[2].label, "+.036");
  EXPECT_TRUE(graph::ParseTics("").empty());
}

}  // namespace
