#include "document/TableCells.h"

#include "calc/MW.h"
#include "calc/PointsTableModel.h"
#include "calc/PointsTableView.h"

namespace {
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
