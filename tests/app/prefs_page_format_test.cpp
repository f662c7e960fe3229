#include "app/PrefsPageFormat.h"

#include <QPageLayout>
#include <QPageSize>
#include <QRect>

#include <gtest/gtest.h>

TEST(ApplyOrientation, WithoutAPrinterThe72DpiPage) {
  EXPECT_EQ(ApplyOrientation(false, 1, nullptr), 783);
  EXPECT_EQ(ApplyOrientation(false, 2, nullptr), 559);
  EXPECT_EQ(ApplyOrientation(false, 0, nullptr), 783);  // anything but landscape
  EXPECT_EQ(ApplyOrientation(true, 2, nullptr), 559);   // a printer but no page format yet
}

TEST(ApplyOrientation, WithAPrinterThePageFormatTurnsAndGivesItsPrintableHeight) {
  // A4 with 10 mm margins, handed in turned to landscape.
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const QRect portrait = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
                             .paintRectPixels(72);
  EXPECT_EQ(ApplyOrientation(true, 1, &layout), portrait.height());
  EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  // Landscape: the printable width of the turned page, which is the portrait height.
  EXPECT_EQ(ApplyOrientation(true, 2, &layout), portrait.height());
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  EXPECT_GT(portrait.height(), portrait.width());
}
