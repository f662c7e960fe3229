/*
 * Checks how calc::BeginPoints and calc::AppendPoint fill Calc::Absc and Calc::Ord and keep the
 * four extrema Calc::AbsMin, AbsMax, OrdMin and OrdMax. Every appended point is stored, but only a
 * point whose x and y are both finite moves the extrema. A new table does not clear them: the
 * first finite point replaces all four, and later ones widen them. Each of these calls also moves
 * Calc::PointsRevision on.
 */
#include "calc/Calc.h"
#include "calc/PointsExtrema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Pt {
  double x, y;
};

// The count goes to BeginPoints so it can reserve room before the points are appended in order.
void RunPoints(const std::vector<Pt>& points) {
  calc::BeginPoints(points.size());
  for (const Pt& p : points) calc::AppendPoint(p.x, p.y);
}

struct Extrema {
  double absMin, absMax, ordMin, ordMax;
};

Extrema Current() { return {Calc::AbsMin, Calc::AbsMax, Calc::OrdMin, Calc::OrdMax}; }

TEST(Extrema, OverFinitePointsOnly) {
  struct Case {
    const char* name;
    std::vector<Pt> points;
    Extrema expected;
  };
  // A point with one non-finite coordinate is left out of both ranges: in "infinity first" the x
  // range is 1..2, not 0..2, because the point at x = 0 has y = -inf.
  const Case cases[] = {
      {"first point holds the largest", {{0, 9}, {1, 2}, {2, -1}}, {0, 2, -1, 9}},
      {"first point holds the smallest", {{0, -9}, {1, 2}, {2, 1}}, {0, 2, -9, 2}},
      {"one point", {{3, 4}}, {3, 3, 4, 4}},
      {"1/x at x = 0", {{-1, -1}, {0, kInf}, {1, 1}}, {-1, 1, -1, 1}},
      {"infinity first", {{0, -kInf}, {1, 5}, {2, 6}}, {1, 2, 5, 6}},
      {"nan in the middle", {{0, 1}, {1, kNaN}, {2, 3}}, {0, 2, 1, 3}},
      {"infinite x", {{kInf, 1}, {1, 2}}, {1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    RunPoints(c.points);
    const Extrema e = Current();
    EXPECT_EQ(e.absMin, c.expected.absMin) << c.name;
    EXPECT_EQ(e.absMax, c.expected.absMax) << c.name;
    EXPECT_EQ(e.ordMin, c.expected.ordMin) << c.name;
    EXPECT_EQ(e.ordMax, c.expected.ordMax) << c.name;
    EXPECT_EQ(Calc::Absc.size(), c.points.size()) << c.name;
    EXPECT_EQ(Calc::Ord.size(), c.points.size()) << c.name;
  }
}

// Until a finite point arrives, the extrema still hold the earlier table's -2..2 and 3..7; the
// point (5, 1) then sets all four to its own values instead of widening them.
TEST(Extrema, KeptFromThePreviousTableUntilAFinitePoint) {
  RunPoints({{-2, 3}, {2, 7}});
  calc::BeginPoints();
  EXPECT_TRUE(Calc::Absc.empty());
  EXPECT_TRUE(Calc::Ord.empty());
  EXPECT_FALSE(calc::HasFiniteExtrema());
  calc::AppendPoint(0, kInf);
  calc::AppendPoint(1, kNaN);
  EXPECT_EQ(Calc::AbsMin, -2);
  EXPECT_EQ(Calc::OrdMax, 7);
  EXPECT_EQ(Calc::Absc.size(), 2u);  // the points themselves are all kept
  EXPECT_TRUE(std::isinf(Calc::Ord[0]));
  calc::AppendPoint(5, 1);
  EXPECT_TRUE(calc::HasFiniteExtrema());
  EXPECT_EQ(Calc::AbsMin, 5);
  EXPECT_EQ(Calc::AbsMax, 5);
  EXPECT_EQ(Calc::OrdMin, 1);
  EXPECT_EQ(Calc::OrdMax, 1);
}

// After 100000 points, BeginPoints(10) must set NbrPt back to 0 and shrink the capacity below 1000
// while keeping room for the 10 asked for.
TEST(Extrema, BeginPointsResetsTheRequestAndGivesMemoryBack) {
  Calc::NbrPt = 1000;
  RunPoints(std::vector<Pt>(100000, Pt{1, 1}));
  calc::BeginPoints(10);
  EXPECT_EQ(Calc::NbrPt, 0);
  EXPECT_LT(Calc::Absc.capacity(), 1000u);
  EXPECT_GE(Calc::Absc.capacity(), 10u);
}

}  // namespace

namespace {

// Every writer of the points moves the revision on, also when the arrays keep their size and
// memory (a reader keyed on addresses and sizes could take such new points for the old ones).
TEST(PointsRevision, MovesOnWithEveryChangeOfThePoints) {
  struct Case {
    const char* change;
    std::function<void()> apply;
  };
  const Case cases[] = {
      {"a new table", [] { calc::BeginPoints(); }},
      {"a new table with room", [] { calc::BeginPoints(100); }},
      {"a finite point", [] { calc::AppendPoint(1, 2); }},
      {"an infinite value", [] { calc::AppendPoint(0, kInf); }},
      {"a point that is no number", [] { calc::AppendPoint(kNaN, 0); }},
      {"a point equal to the last", [] { calc::AppendPoint(0, kInf); }},
  };
  // The cases share one state and run in order, so the last one appends the same point as the one
  // before it and must still move the revision.
  for (const Case& c : cases) {
    const std::uint64_t before = Calc::PointsRevision;
    c.apply();
    EXPECT_GT(Calc::PointsRevision, before) << c.change;
  }
}

}  // namespace
