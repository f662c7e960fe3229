#include "document/TableExport.h"

#include <QBuffer>

namespace {
constexpr qsizetype kChunk = 1 << 20;

bool flush(QIODevice& out, QByteArray& pending) {
  const bool ok = out.write(pending) == pending.size();
  pending.clear();
  return ok;
}
}  // namespace

bool WriteTableCsv(QIODevice& out, const QString& functionText, int rowCount, const TableCell& cell) {
  QByteArray pending = "x;" + functionText.toUtf8() + '\n';
  for (int i = 0; i < rowCount; ++i) {
    pending += cell(i, 0).toUtf8();
    pending += ';';
    pending += cell(i, 1).toUtf8();
    pending += '\n';
    if (pending.size() >= kChunk && !flush(out, pending)) return false;
  }
  return flush(out, pending);
}

QByteArray TableCsv(const QString& functionText, int rowCount, const TableCell& cell) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  WriteTableCsv(buffer, functionText, rowCount, cell);
  return bytes;
}
