/*
 * Fills PageFormatValues from a Qt page layout, or with fixed sizes when there is none, all at 72
 * dots per inch. readSizes copies paper and printable sizes in points, swapping width and height
 * when asked. DefaultPageFormat, ConfirmedPageFormat and FallbackPageFormat choose between
 * readSizes and fixed sizes. ApplyOrientation sets a layout's orientation and returns one
 * printable extent.
 */
#include "document/PageFormat.h"

#include "text/Rounding.h"

#include <QRect>

namespace {

constexpr int kResolution = 72;

void resolution(PageFormatValues& v, int dpi) {
  v.horizontalResolution = dpi;
  v.verticalResolution = dpi;
  // Pixels per millimetre: 72 / 25.4 ≈ 2.83.
  v.hPixelsPerMM = dpi / 25.4;
  v.vPixelsPerMM = dpi / 25.4;
}

// Sizes in points are dots at 72 dots per inch.
void readSizes(const QPageLayout& layout, PageFormatValues& v, bool exchanged) {
  const QRect paper = layout.fullRectPoints();
  const QRect printable = layout.paintRectPoints();
  // The printable rect's offset, negated, so a 36-point margin gives -36.
  v.pageTop = -text::toInt32(printable.top());
  v.pageLeft = -text::toInt32(printable.left());
  const std::int32_t paperH = text::toInt32(paper.height()), paperW = text::toInt32(paper.width());
  const std::int32_t printH = text::toInt32(printable.height());
  const std::int32_t printW = text::toInt32(printable.width());
  // When exchanged, height and width swap, so a portrait A4 of 595 by 842 points reads as 842 high
  // by 595 wide.
  v.pageHeight = exchanged ? paperW : paperH;
  v.pageWidth = exchanged ? paperH : paperW;
  v.printableHeight = exchanged ? printW : printH;
  v.printableWidth = exchanged ? printH : printW;
  resolution(v, kResolution);
}

}  // namespace

PageFormatValues DefaultPageFormat(const std::optional<QPageLayout>& portrait,
                                   std::int32_t orientation, const PageFormatValues& kept) {
  PageFormatValues v = kept;
  if (portrait && portrait->isValid()) {
    // Any orientation other than 1 reads the portrait layout swapped.
    readSizes(*portrait, v, orientation != 1);
    v.printerExist = true;
    return v;
  }
  v.printerExist = false;
  resolution(v, kResolution);
  // Without a usable layout the printable area is fixed: 783 by 559 for orientation 2, 559 by 783
  // otherwise.
  v.printableWidth = orientation == 2 ? 783 : 559;
  v.printableHeight = orientation == 2 ? 559 : 783;
  return v;
}

PageFormatValues ConfirmedPageFormat(const QPageLayout& layout) {
  PageFormatValues v;
  // The confirmed layout is read as it stands, never swapped.
  readSizes(layout, v, false);
  v.printerExist = true;
  return v;
}

PageFormatValues FallbackPageFormat(const PageFormatValues& kept) {
  PageFormatValues v = kept;
  v.printerExist = false;
  resolution(v, kResolution);
  // Always 783 wide by 559 high, whatever the kept values were.
  v.printableWidth = 783;
  v.printableHeight = 559;
  return v;
}

std::int32_t ApplyOrientation(bool printerExist, std::int32_t orientation, QPageLayout* layout) {
  if (printerExist && layout) {
    layout->setOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    const QRect printable = layout->paintRectPixels(72);
    // Orientation 1 returns the printable height, any other the width, in pixels at 72 dpi.
    return orientation == 1 ? printable.height() : printable.width();
  }
  // Without a printer or a layout: 559 for orientation 2, else 783.
  return orientation == 2 ? 559 : 783;
}
