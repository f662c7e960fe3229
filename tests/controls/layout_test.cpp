/*
 * Checks the layout functions Dispose and AjusteHeight. They compute where a caption (C), a field
 * (F) and arrows (A) go, and the total width and height, from the parts' sizes, a margin and side
 * codes. Each call receives a previous placement, Before, and whatever it does not place comes
 * back unchanged from it. PrintTo lets gtest show a failing placement by its coordinates.
 */
#include "controls/CombiLayout.h"

#include <gtest/gtest.h>

#include <ostream>

using controls::AjusteHeight;
using controls::Dispose;
using controls::PartSizes;
using controls::Placement;

namespace controls {
void PrintTo(const Placement& p, std::ostream* os) {
  *os << "C(" << p.Cx << "," << p.Cy << ") F(" << p.Fx << "," << p.Fy << ") A(" << p.Ax << ","
      << p.Ay << ") " << p.W << "x" << p.H;
}
}  // namespace controls

namespace {

struct LayoutCase {
  const char* name;
  PartSizes sizes;
  int margin, leg, arrow;
  Placement expected;
};

// Caption 40 wide and 17 high, field 60 wide and 21 high, arrows 23 high, so the arrows are the
// tallest part.
constexpr PartSizes Usual{40, 17, 60, 21, 11, 23};
// What "left as it was" must keep: a previous placement no formula can produce by chance.
constexpr Placement Before{-7, -8, -9, -10, -11, -12, -13, -14};

}  // namespace

// As the case names show, leg 0 puts the caption above, 1 left, 2 right and 3 below, and arrow
// code 0 puts the arrows right, 1 left. First row traced: the arrows are tallest at 23, so H = 23
// + 2 + 2·3 = 31 and the arrows sit at Ay = 4. The caption sits at 4 + (23 − 17)/2 = 7 and the
// field at 4 + (23 − 21)/2 = 5.
TEST(CombiLayout, ArrangementsFromTheirFormulas) {
  //                                                        Cx  Cy  Fx  Fy   Ax  Ay   W   H
  const LayoutCase cases[] = {
      {"caption left, arrows tallest", Usual, 3, 1, 0, {4, 7, 44, 5, 104, 4, 124, 31}},
      {"caption left ignores arrows-left", Usual, 3, 1, 1, {4, 7, 44, 5, 104, 4, 124, 31}},
      {"caption right, field tallest", {30, 17, 60, 31, 11, 23}, 1, 2, 1,
       {82, 9, 19, 2, 5, 6, 115, 35}},
      {"caption right ignores arrows-right", {30, 17, 60, 31, 11, 23}, 1, 2, 0,
       {82, 9, 19, 2, 5, 6, 115, 35}},
      {"caption above, arrows right", Usual, 3, 0, 0, {21, 4, 4, 22, 64, 21, 91, 49}},
      {"caption above, arrows left", Usual, 3, 0, 1, {21, 4, 21, 22, 7, 21, 91, 49}},
      {"caption above exactly S wide", {74, 17, 60, 21, 11, 23}, 3, 0, 0,
       {4, 4, 4, 22, 64, 21, 88, 49}},
      {"caption above one narrower than S", {73, 17, 60, 21, 11, 23}, 3, 0, 0,
       {5, 4, 4, 22, 64, 21, 91, 49}},  // 4 + 1/2 rounds away from zero
      {"caption above wider than S, arrows left", {100, 17, 60, 21, 11, 23}, 3, 0, 1,
       {4, 4, 31, 22, 17, 21, 114, 49}},
      {"caption below, arrows right", Usual, 3, 3, 0, {21, 27, 4, 5, 64, 4, 91, 49}},
      {"caption above, field taller than arrows", {40, 17, 60, 30, 11, 23}, 3, 0, 0,
       {21, 4, 4, 21, 64, 25, 91, 56}},
      {"caption below, field taller than arrows", {40, 17, 60, 30, 11, 23}, 3, 3, 0,
       {21, 34, 4, 4, 64, 8, 91, 56}},
      {"ties go to the caption", {40, 23, 60, 23, 11, 23}, 3, 1, 0, {4, 4, 44, 4, 104, 4, 124, 31}},
      {"field beats the caption on a tie with arrows", {40, 21, 60, 23, 11, 23}, 3, 1, 0,
       {4, 5, 44, 4, 104, 4, 124, 31}},
      {"odd difference rounds half away from zero", {40, 17, 60, 22, 11, 23}, 3, 1, 0,
       {4, 7, 44, 5, 104, 4, 124, 31}},
      {"margin 0 is not raised", Usual, 0, 1, 0, {1, 4, 41, 2, 101, 1, 118, 25}},
      {"empty caption is laid out as any", {0, 20, 60, 21, 11, 23}, 3, 1, 0,
       {4, 6, 4, 5, 64, 4, 84, 31}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dispose(c.sizes, Before, c.margin, c.leg, c.arrow), c.expected) << c.name;
  }
}

// Leg codes outside 0 to 3 place nothing and return Before as given.
TEST(CombiLayout, OutOfRangeCodesLeaveWhatTheyDoNotPlace) {
  for (int leg : {4, -1, 100}) {
    EXPECT_EQ(Dispose(Usual, Before, 3, leg, 0), Before) << "leg " << leg;
  }
  // Caption above or below with an unknown arrow side: tops and height only.
  for (int leg : {0, 3}) {
    // Arrow side 2 is neither right nor left; the same call with side 0 gives the tops that must
    // still match.
    const Placement p = Dispose(Usual, Before, 3, leg, 2);
    const Placement placed = Dispose(Usual, Before, 3, leg, 0);
    EXPECT_EQ(p.Cx, Before.Cx);
    EXPECT_EQ(p.Fx, Before.Fx);
    EXPECT_EQ(p.Ax, Before.Ax);
    EXPECT_EQ(p.W, Before.W);
    EXPECT_EQ(p.Cy, placed.Cy);
    EXPECT_EQ(p.Fy, placed.Fy);
    EXPECT_EQ(p.Ay, placed.Ay);
    // The height the arrows-right rows compute for a caption above or below.
    EXPECT_EQ(p.H, 49);
  }
}

TEST(CombiLayout, HeightHoldsTheTallestPartWithMarginAround) {
  // The tallest part stands at M + 1 and H = T + 2 + 2M, whichever part it is.
  const PartSizes tallCaption{40, 30, 60, 21, 11, 23};
  const Placement p = AjusteHeight(tallCaption, Before, 2);
  EXPECT_EQ(p.Cy, 3);
  EXPECT_EQ(p.Ay, 7);   // 3 + 7/2 = 6.5, away from zero
  EXPECT_EQ(p.Fy, 8);   // 3 + 9/2 = 7.5
  EXPECT_EQ(p.H, 36);
  EXPECT_EQ(p.Cx, Before.Cx);  // left edges and width are not AjusteHeight's
  EXPECT_EQ(p.W, Before.W);
}
