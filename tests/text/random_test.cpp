/*
 * Checks 100000 Rnd draws: each lies in [0, 1), their mean is near 0.5, about a tenth fall below
 * 0.1, and almost none repeat.
 */
#include <gtest/gtest.h>

#include <set>

#include "text/Random.h"

namespace {

TEST(Rnd, UniformInHalfOpenUnitInterval) {
  constexpr int kDraws = 100000;
  double sum = 0.0;
  int low = 0;
  std::set<double> seen;
  for (int i = 0; i < kDraws; ++i) {
    const double r = text::Rnd();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
    sum += r;
    if (r < 0.1) ++low;
    seen.insert(r);
  }
  EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
  EXPECT_NEAR(low, kDraws / 10, kDraws / 100);
  EXPECT_GT(seen.size(), static_cast<std::size_t>(kDraws - 10));
}

}  // namespace
