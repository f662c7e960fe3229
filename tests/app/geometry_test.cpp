#include "app/Geometry.h"

#include <gtest/gtest.h>

TEST(CentredPosition, Table) {
  struct Row {
    QRect area;
    QSize window;
    QPoint expected;
  };
  const Row rows[] = {
      {{0, 22, 800, 578}, {600, 400}, {100, 131}},   // 22 + 20 + 89
      {{0, 22, 800, 578}, {900, 400}, {-50, 131}},   // wider than the area: not moved back
      {{0, 22, 801, 578}, {600, 400}, {101, 131}},   // 100.5 rounds away from zero
      {{0, 22, 800, 579}, {600, 400}, {100, 132}},   // 42 + 89.5
      {{0, 22, 800, 578}, {901, 400}, {-51, 131}},   // -50.5 rounds away from zero
      {{100, 0, 800, 600}, {600, 700}, {200, -30}},  // taller than the area: negative top
      {{-1280, 0, 1280, 1024}, {624, 507}, {-952, 279}},  // a screen left of the origin
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.area.x() << "," << r.area.y() << " " << r.area.width()
                                    << "x" << r.area.height() << " / " << r.window.width() << "x"
                                    << r.window.height());
    EXPECT_EQ(CentredPosition(r.area, r.window, 20), r.expected);
  }
}

TEST(CoverSourceRect, Table) {
  struct Row {
    QSize picture, window;
    QRect expected;
  };
  const Row rows[] = {
      {{800, 600}, {400, 100}, {0, 200, 800, 200}},   // window relatively wider: middle band
      {{800, 600}, {100, 200}, {250, 0, 300, 600}},   // window relatively taller: middle column
      {{1000, 324}, {500, 162}, {0, 0, 1000, 324}},   // same proportions: the whole picture
      {{800, 600}, {800, 600}, {0, 0, 800, 600}},     // same size
      {{101, 100}, {100, 100}, {1, 0, 100, 100}},     // (101 - 100) / 2 = 0.5 rounds to 1
      {{100, 101}, {100, 100}, {0, 1, 100, 100}},
      {{1, 1000}, {1000, 1}, {0, 500, 1, 0}},         // extreme ratios stay inside the picture
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.picture.width() << "x" << r.picture.height() << " on "
                                    << r.window.width() << "x" << r.window.height());
    const QRect got = CoverSourceRect(r.picture, r.window);
    EXPECT_EQ(got, r.expected);
    EXPECT_TRUE(QRect(QPoint(0, 0), r.picture).contains(got) || got.isEmpty());
  }
}

TEST(CoverSourceRect, ZeroSizesGiveTheWholePictureInsteadOfDividingByZero) {
  EXPECT_EQ(CoverSourceRect({800, 600}, {400, 0}), QRect(0, 0, 800, 600));
  EXPECT_EQ(CoverSourceRect({800, 0}, {400, 100}), QRect(0, 0, 800, 0));
  EXPECT_EQ(CoverSourceRect({0, 0}, {0, 0}), QRect(0, 0, 0, 0));
}
