/*
 * Computes the printable height that paginates the printed table: from the page format when a
 * printer exists, otherwise from fixed 72-dpi sizes.
 */
#include "app/PrefsPageFormat.h"

#include <QPageLayout>
#include <QRect>

std::int32_t ApplyOrientation(bool printerExist, std::int32_t orientation, QPageLayout* layout) {
  if (printerExist && layout) {
    layout->setOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect printable = layout->paintRectPixels(72);
    return orientation == 1 ? printable.height() : printable.width();
  }
  return orientation == 2 ? 559 : 783;
}
