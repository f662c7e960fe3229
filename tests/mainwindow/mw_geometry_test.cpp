/*
 * Checks mwgeometry::Compute, a pure function that places the main window's controls from the
 * sizes of the points combo and the X fields and from the content height. A table of three control
 * sizes checks every position in the normal and the enlarged editor modes. Two single tests cover
 * enlarging at the minimum height and a window shorter than the control column.
 */
#include "mainwindow/MWGeometry.h"

#include <gtest/gtest.h>

namespace {

using mwgeometry::Compute;
using mwgeometry::Input;

// The combo gets wC and hC, and each X field gets a fixed 106 with hX, so the tops in the column
// depend on hC and hX alone.
Input designInput(int hC, int wC, int hX, int H, bool extended) {
  Input in;
  in.combi = {wC, hC};
  in.xField = {106, hX};
  in.contentHeight = H;
  in.extended = extended;
  return in;
}

struct Case {
  int hC, wC, hX, H;
};

class MWGeometryTable : public ::testing::TestWithParam<Case> {};

// The positions follow from the sizes of the three numeric controls and the window height.
TEST_P(MWGeometryTable, NormalEditor) {
  const Case c = GetParam();
  // For Case{30, 170, 28, 500}, the X labels sit at left 37 and top 49 and the Plot button at top
  // 107. The editor sits at top 167, the down icon at 222, the table is 466 high, and the minimum
  // content height is 287.
  const auto r = Compute(designInput(c.hC, c.wC, c.hX, c.H, false));
  EXPECT_EQ(r.combi.left, 20);
  EXPECT_EQ(r.combi.top, 14);
  EXPECT_EQ(r.labelXmin.left, c.wC - 133);
  EXPECT_EQ(r.labelXmin.top, 19 + c.hC);
  EXPECT_EQ(r.labelXmax.left, c.wC - 133);
  EXPECT_EQ(r.labelXmax.top, 44 + c.hC);
  EXPECT_EQ(r.fieldXmin.left, c.wC - 80);
  EXPECT_EQ(r.fieldXmin.top, 14 + c.hC);
  EXPECT_EQ(r.fieldXmax.left, c.wC - 80);
  EXPECT_EQ(r.fieldXmax.top, 39 + c.hC);
  EXPECT_EQ(r.goButton.left, 98);
  EXPECT_EQ(r.goButton.top, 49 + c.hC + c.hX);
  EXPECT_EQ(r.goButton.height, 20);
  EXPECT_EQ(r.modeLabel.left, 79);
  EXPECT_EQ(r.modeLabel.top, 79 + c.hC + c.hX);
  EXPECT_EQ(r.editor.left, 20);
  EXPECT_EQ(r.editor.top, 109 + c.hC + c.hX);
  EXPECT_EQ(r.editor.height, 50);
  EXPECT_TRUE(r.iconDownShown);
  EXPECT_EQ(r.iconDown.left, 153);  // 152.5 rounds away from zero
  EXPECT_EQ(r.iconDown.top, 164 + c.hC + c.hX);
  EXPECT_EQ(r.table.left, 330);
  EXPECT_EQ(r.table.top, 14);
  EXPECT_EQ(r.table.height, c.H - 34);
  EXPECT_EQ(r.table.width, 240);
  EXPECT_EQ(r.contentWidth, 590);
  EXPECT_EQ(r.minContentHeight, 229 + c.hC + c.hX);
}

TEST_P(MWGeometryTable, EnlargedEditorFollowsTheWindow) {
  const Case c = GetParam();
  const auto r = Compute(designInput(c.hC, c.wC, c.hX, c.H, true));
  EXPECT_FALSE(r.iconDownShown);
  EXPECT_EQ(r.iconUp.left, 153);
  EXPECT_EQ(r.iconUp.top, c.H - 55);
  // For Case{30, 170, 28, 500}, the editor is 500 - 169 - 58 = 273 high and the up icon sits at
  // 445.
  EXPECT_EQ(r.editor.height, c.H - 169 - c.hC - c.hX);
  EXPECT_EQ(r.table.height, c.H - 34);
  // Never above the current height, so setting it cannot make the window grow.
  EXPECT_EQ(r.minContentHeight, c.H);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MWGeometryTable,
                         ::testing::Values(Case{30, 170, 28, 500}, Case{26, 190, 24, 700},
                                           Case{40, 230, 33, 320}));

TEST(MWGeometry, EnlargingAtMinimumHeightGivesSixtyPixels) {
  const int hC = 30, hX = 28;
  const int H = 229 + hC + hX;
  // 229 + 30 + 28 = 287 is the normal minimum height, and 287 - 169 - 58 leaves the editor 60
  // pixels. The 40 extra pixels all go to the editor.
  const auto r = Compute(designInput(hC, 170, hX, H, true));
  EXPECT_EQ(r.editor.height, 60);
  const auto taller = Compute(designInput(hC, 170, hX, H + 40, true));
  EXPECT_EQ(taller.editor.height, 100);
}

TEST(MWGeometry, WindowShorterThanTheColumnKeepsItsHeightAndAnEmptyTable) {
  const auto r = Compute(designInput(30, 170, 28, 10, false));
  // 10 - 34 would be negative, so the table height is held at 0, and the minimum reported is the
  // window's own 10.
  EXPECT_EQ(r.minContentHeight, 10);
  EXPECT_EQ(r.table.height, 0);
}

}  // namespace
