#pragma once
#include "document/TableExport.h"

#include <QImage>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;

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
