/*
 * Reads PDF text through QPdfDocument and compares it without white space. compact strips the
 * white space and can also record the raw index of each character it keeps. FindOnPage uses those
 * indices to turn a match in the compact text back into a selection of the raw text.
 */
#include "support/PdfText.h"

#include <QPdfDocument>
#include <QPdfSelection>

namespace pdftext {
namespace {

// The reader breaks the text of Qt's PDF files between glyphs; compare without white space,
// keeping where each remaining character stood.
QString compact(const QString& raw, std::vector<int>* at = nullptr) {
  QString out;
  for (int i = 0; i < raw.size(); ++i) {
    if (raw[i].isSpace()) continue;
    out += raw[i];
    if (at) at->push_back(i);
  }
  return out;
}

}  // namespace

std::vector<Page> ReadPages(const QString& path) {
  QPdfDocument doc;
  std::vector<Page> pages;
  if (doc.load(path) != QPdfDocument::Error::None) return pages;
  for (int p = 0; p < doc.pageCount(); ++p) pages.push_back({doc.pagePointSize(p), compact(doc.getAllText(p).text())});
  return pages;
}

QRectF FindOnPage(const QString& path, int page, const QString& needle) {
  QPdfDocument doc;
  if (doc.load(path) != QPdfDocument::Error::None || page >= doc.pageCount()) return {};
  std::vector<int> rawAt;
  const QString text = compact(doc.getAllText(page).text(), &rawAt);
  const QString wanted = compact(needle);
  const int at = wanted.isEmpty() ? -1 : text.indexOf(wanted);
  if (at < 0) return {};
  // These are the raw indices of the match's first and last characters. For example, raw "a b"
  // compacts to "ab" with at {0,2}, so "ab" selects from raw index 0 with length 3.
  const int first = rawAt[at], last = rawAt[at + wanted.size() - 1];
  return doc.getSelectionAtIndex(page, first, last - first + 1).boundingRectangle();
}

}  // namespace pdftext
