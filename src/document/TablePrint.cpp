/*
 * Paints the table of points and the graph's picture on a paged device. The line height, the width
 * of the column block and its centring come from the font metrics at the chosen text size. A
 * TablePager gives each row's baseline and the page breaks, and each page's foot is drawn before
 * the next page opens. The picture is placed by FitPictureOnPage on a single page.
 */
#include "document/TablePrint.h"

#include "text/Rounding.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

TablePager::TablePager(std::int32_t lineHeight, std::int32_t printableHeight, double footDescent)
    : lineHeight_(lineHeight), y_(kTop + lineHeight) {
  double foot = printableHeight - 25 / 2.0;
  footY_ = text::toInt32(foot);
  const std::int32_t lowest = printableHeight - text::toInt32(std::ceil(footDescent));
  if (footY_ > lowest) {
    footY_ = lowest;
    foot = lowest;
  }
  rowLimit_ = foot - lineHeight_;
}

bool TablePager::next() {
  y_ += lineHeight_;
  if (double(y_) < rowLimit_) return false;
  ++page_;
  y_ = kTop + 2 * lineHeight_;
  return true;
}

QRect FitPictureOnPage(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight) {
  // No division by a zero size.
  if (pictureWidth <= 0 || pictureHeight <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0)
    return QRect();
  const double r = double(pictureWidth) / pictureHeight;
  const double p = double(surfaceWidth) / surfaceHeight;
  std::int32_t w, h;
  if (p < r) {
    w = surfaceWidth;
    h = text::toInt32(surfaceWidth / r);
  } else {
    h = surfaceHeight;
    w = text::toInt32(surfaceHeight * r);
  }
  const std::int32_t x = text::toInt32((surfaceWidth - w) / 2.0);
  const std::int32_t y = text::toInt32((surfaceHeight - h) / 2.0);
  return QRect(x, y, w, h);
}

int PrintTable(QPagedPaintDevice& device, const TablePrintJob& job) {
  QPainter painter;
  // A device that cannot be painted on gets nothing and reports 0 pages.
  if (!painter.begin(&device)) return 0;
  QFont font = painter.font();
  font.setPointSizeF(job.textSize);
  painter.setFont(font);
  const QFontMetricsF metrics(painter.font(), &device);
  // The line height is the wrapped box of a sample holding an accented capital and a descender,
  // plus one dot between lines.
  const std::int32_t lineHeight =
      text::toInt32(metrics.boundingRect(QRectF(0, 0, 1000, 0), Qt::TextWordWrap, QStringLiteral("Âg"))
                        .height()) + 1;
  // The block is two columns, each as wide as a long signed number, plus 50 dots. x0 centres it on
  // the surface width and is negative when the block is wider.
  const std::int32_t blockWidth =
      text::toInt32(metrics.horizontalAdvance(QStringLiteral("+0.1234567890e+0")) * 2.0 + 50.0);
  const std::int32_t x0 = text::toInt32((job.surfaceWidth - blockWidth) / 2.0);

  auto heading = [&](std::int32_t y) {
    painter.drawText(x0, y, QStringLiteral("x"));
    // The title ends at the block's right edge, and the index column starts 20 dots past that
    // edge.
    painter.drawText(text::toInt32(x0 + blockWidth - metrics.horizontalAdvance(job.title)), y,
                     job.title);
    painter.drawText(x0 + blockWidth + 20, y, QStringLiteral("Index"));
  };
  // The font's descent lets the pager raise the foot so large text still ends on the page.
  TablePager pager(lineHeight, job.printableHeight, metrics.descent());
  auto foot = [&](std::int32_t page) {
    painter.drawText(0, pager.footY(), QStringLiteral(" Page: ") + QString::number(page));
  };

  heading(TablePager::kTop);
  // The f(x) column starts at the same place on every page, measured on the first row.
  const std::int32_t w0 =
      job.rowCount > 0 ? text::toInt32(metrics.horizontalAdvance(job.cell(0, 0))) : 0;
  for (int i = 0; i < job.rowCount; ++i) {
    // next() has already counted the new page, so the foot for the page being left is page() - 1.
    if (pager.next()) {
      foot(pager.page() - 1);
      device.newPage();
      heading(TablePager::kTop);
    }
    painter.drawText(x0, pager.y(), job.cell(i, 0));
    // The f(x) text starts at the block's right edge, moved left by the width of the first row's x
    // text.
    painter.drawText(x0 + blockWidth - w0, pager.y(), job.cell(i, 1));
    painter.drawText(x0 + blockWidth + 20, pager.y(), QString::number(i + 1));
  }
  // The last page's foot. An empty table still prints it and counts one page.
  foot(pager.page());
  painter.end();
  return pager.page();
}

bool PrintPicture(QPagedPaintDevice& device, const QImage& picture, const QSize& surface) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const QRect target =
      FitPictureOnPage(picture.width(), picture.height(), surface.width(), surface.height());
  // With an empty target nothing is drawn, but the painter still opens and closes and true comes
  // back.
  if (!target.isEmpty()) painter.drawImage(target, picture, picture.rect());
  painter.end();
  return true;
}
