#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace pdftext {

// One page of a PDF file as a reader sees it: its size in points and its text without white
// space (the reader cuts Qt's text between glyphs).
struct Page {
  QSizeF size;
  QString text;
};

// The pages of the file; empty when it cannot be read as a PDF.
std::vector<Page> ReadPages(const QString& path);

// Where `needle` stands on page `page` (its first occurrence, white space not compared), in
// points from the page's top left; empty when it is not there.
QRectF FindOnPage(const QString& path, int page, const QString& needle);

}  // namespace pdftext
