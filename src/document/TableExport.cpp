/*
 * Writes the table of points as unquoted semicolon-separated UTF-8 lines, gathering them in a
 * buffer written out in large pieces, and reads the shown texts from the main window's table
 * model.
 */
#include "document/TableExport.h"

#include "calc/PointsTableModel.h"
#include "mainwindow/MW.h"
#include "mainwindow/PointsTableView.h"

#include <QBuffer>

namespace {
// 1 << 20 bytes, which is 1,048,576. A write happens only when the pending bytes reach this size,
// plus once more at the end.
constexpr qsizetype kChunk = 1 << 20;

bool flush(QIODevice& out, QByteArray& pending) {
  // A short write counts as a failure. The buffer is emptied either way, so bytes are never sent
  // twice.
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

namespace {
// With no table view there is no model, which reads as zero rows and empty cells.
const QAbstractItemModel* tableModel() { return MW().LB ? MW().LB->model() : nullptr; }
}  // namespace

int TableRowCount() {
  const QAbstractItemModel* model = tableModel();
  return model ? model->rowCount() : 0;
}

QString TableCellText(int row, int column) {
  const QAbstractItemModel* model = tableModel();
  if (!model) return QString();
  // The points model keeps its rows compactly; ask it for the text without a QVariant.
  if (const auto* points = dynamic_cast<const PointsTableModel*>(model))
    return points->cellText(row, column);
  return model->data(model->index(row, column)).toString();
}
