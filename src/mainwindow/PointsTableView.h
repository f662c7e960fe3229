#pragma once
#include <QAbstractScrollArea>

class QAbstractItemModel;
class QHeaderView;

// The view of the table of points: a heading row over two equal columns, one row per point, all
// rows of one height. Rows are placed by arithmetic, so adding a batch of rows costs the same at
// row ten million as at row one thousand, and no memory is kept per row; a general table view
// keeps a size per row and walks them all at every batch.
//
// Cells show the model's text centred in its foreground colour, clipped by their cell; a text
// wider than its cell starts at the cell's left edge, as a heading does. Thin dotted lines
// between rows and a thin solid line between the columns. One row can be selected, none needs
// to be. The scroll position is a row number; it goes back to the top when the model is reset.
class PointsTableView : public QAbstractScrollArea {
  Q_OBJECT
public:
  explicit PointsTableView(QWidget* parent = nullptr);

  void setModel(QAbstractItemModel* model);
  QAbstractItemModel* model() const { return model_; }
  // The heading row (the view owns it).
  QHeaderView* horizontalHeader() const { return header_; }

  // A click on a heading never sorts: row i is always point i.
  bool isSortingEnabled() const { return false; }

  int rowHeight() const { return rowHeight_; }
  // The colour of the lines between rows and columns (the style's grid colour).
  QColor gridColor() const;
  // First row shown at the top, and the row under a viewport y (-1 below the last row).
  int topRow() const;
  int rowAt(int y) const;
  // The selected row, -1 when none.
  int selectedRow() const { return selected_; }
  void selectRow(int row);
  void scrollToTop();
  void scrollTo(int row);

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool viewportEvent(QEvent* event) override;

private:
  int rowCount() const;
  int fullRowsShown() const;
  void updateGeometries();
  void updateScrollRange();
  void rowsInserted(int first, int last);
  void modelReset();

  QAbstractItemModel* model_ = nullptr;
  QHeaderView* header_ = nullptr;
  int rowHeight_ = 0;
  int selected_ = -1;
};
