/*
 * Checks the graph window's layout: a canvas inset from the window edges and, under it, a row
 * split into two position boxes. For 800x600 the canvas is 800 - 40 = 760 wide and 600 - 64 = 536
 * high. The pen row sits at 14 + 536 + 10 = 560, with two halves of 380.
 */
#include "graph/GraphLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(GraphLayout, LaysOutAn800x600Window) {
  const graph::GraphLayout l = graph::LayOutGraphWindow(800, 600);
  EXPECT_EQ(l.canvas, QRect(20, 14, 760, 536));
  EXPECT_EQ(l.penPosI, QRect(20, 560, 380, 20));
  EXPECT_EQ(l.penPosU, QRect(400, 560, 380, 20));
}

TEST(GraphLayout, DesignSizeGivesTheShorterCanvasAndRoundedHalves) {
  const graph::GraphLayout l = graph::LayOutGraphWindow(765, 482);
  EXPECT_EQ(l.canvas, QRect(20, 14, 725, 418));
  // 725 / 2 = 362.5 rounds half away from zero, so both boxes are 363 wide.
  EXPECT_EQ(l.penPosI, QRect(20, 442, 363, 20));  // 362.5 rounded half away from zero
  EXPECT_EQ(l.penPosU, QRect(383, 442, 363, 20));  // 382.5
}

TEST(GraphLayout, SmallestWindowHasACanvasWithoutArea) {
  // At 64x64 the width is 64 - 40 = 24 and the height is 64 - 64 = 0. At 10x10 both would go
  // negative and are clamped to 0.
  const graph::GraphLayout l = graph::LayOutGraphWindow(64, 64);
  EXPECT_EQ(l.canvas.height(), 0);
  EXPECT_EQ(l.canvas.width(), 24);
  const graph::GraphLayout tiny = graph::LayOutGraphWindow(10, 10);
  EXPECT_EQ(tiny.canvas.width(), 0);
  EXPECT_EQ(tiny.canvas.height(), 0);
  EXPECT_GE(tiny.penPosI.width(), 0);
}

TEST(GraphLayout, DesignLayout) {
  // The design layout is a fixed set of rectangles, independent of any window size.
  const graph::GraphLayout l = graph::DesignGraphLayout();
  EXPECT_EQ(l.canvas, QRect(20, 14, 725, 422));
  EXPECT_EQ(l.penPosI, QRect(20, 448, 298, 20));
  EXPECT_EQ(l.penPosU, QRect(447, 448, 298, 20));
}

}  // namespace
