#pragma once
#include "document/TableExport.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;

// Printing the table of points and the graph's picture on a paged device.

// Where the printed table's lines go. Every page has the heading at 25, an empty line, then
// rows one line height apart, and its foot at the printable height - 12.5. A row opens a new
// page when it would not stand above the row limit (foot position - line height).
// A text so large that its descent passes 12.5 raises the foot until it ends on the page.
class TablePager {
public:
  static constexpr std::int32_t kTop = 25;

  TablePager(std::int32_t lineHeight, std::int32_t printableHeight, double footDescent = 0);

  // Moves to the next row; true when that row opens a new page (the caller prints the foot of
  // the page it leaves and the heading of the new one first).
  bool next();

  std::int32_t y() const { return y_; }        // baseline of the current row
  std::int32_t page() const { return page_; }  // from 1
  std::int32_t footY() const { return footY_; }

private:
  std::int32_t lineHeight_;
  std::int32_t footY_;
  double rowLimit_;
  std::int32_t y_;
  std::int32_t page_ = 1;
};

// Where the graph's picture goes on a print surface: as large as the surface allows with its
// proportions kept, centred. An empty picture or surface gives an empty rectangle.
QRect FitPictureOnPage(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight);

struct TablePrintJob {
  QString title;  // heading of the f(x) column
  int rowCount = 0;
  TableCell cell;
  std::int32_t textSize = 8;
  std::int32_t printableHeight = 783;  // decides the page breaks
  std::int32_t surfaceWidth = 559;     // the block of columns is centred on it
};

// Prints the table on a paged device at 72 dots per inch: heading, rows numbered from 1, the
// foot " Page: n" on every page. Gives the number of pages printed (0 when the device could
// not be painted on).
int PrintTable(QPagedPaintDevice& device, const TablePrintJob& job);

// Prints the picture fitted and centred on one page of the given surface size.
bool PrintPicture(QPagedPaintDevice& device, const QImage& picture, const QSize& surface);
