/*
 * Checks toInt32: halves round away from zero, NaN and -0.0 give 0, and values beyond the int32
 * range saturate at its limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "text/Rounding.h"

namespace {

TEST(ToInt32, HalfAwayFromZeroNaNZeroAndSaturation) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Saturation applies after rounding. 2147483646.5 rounds away to 2147483647, which is kMax, and
  // -2147483647.5 rounds to kMin. 2.4999999999999996 lies below the tie and gives 2.
  const struct {
    double value;
    std::int32_t expected;
  } cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {0.5, 1},
      {-0.5, -1},
      {1.5, 2},
      {2.4999999999999996, 2},
      {0.49999999999999994, 0},
      {-0.0, 0},
      {std::nan(""), 0},
      {1e12, kMax},
      {-1e12, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {2147483646.5, kMax},
      {2147483647.4, kMax},
      {2147483647.5, kMax},
      {-2147483648.4, kMin},
      {-2147483647.5, kMin},
      {-2147483646.5, -2147483647},
      {123456.49, 123456},
  };
  for (const auto& c : cases) EXPECT_EQ(text::toInt32(c.value), c.expected) << c.value;
}

}  // namespace
