/*
 * A scroll area that draws a flat two-column table straight from an item model. Rows have a fixed
 * height taken from the font, a header sits in the top viewport margin, and at most one row is
 * selected. The vertical scroll bar's value is the index of the top row, so scrolling counts rows,
 * not pixels. Model signals, resizes and font changes all lead to updateScrollRange and a repaint,
 * and paintEvent reads every cell from the model while it draws.
 */
#include "mainwindow/PointsTableView.h"

#include "mainwindow/PointsTableHeader.h"

#include <QAbstractItemModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

PointsTableView::PointsTableView(QWidget* parent) : QAbstractScrollArea(parent) {
  header_ = new PointsTableHeader(this);
  header_->setSectionResizeMode(QHeaderView::Stretch);  // two equal columns
  header_->setSectionsClickable(false);
  header_->setSectionsMovable(false);
  header_->setHighlightSections(false);
  // Stretched sections change width with the view, and the cells take their x positions from the
  // sections, so the rows must be redrawn.
  connect(header_, &QHeaderView::sectionResized, viewport(), qOverload<>(&QWidget::update));

  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(1);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  // Four pixels beyond the font's line height leave room for the dotted line under each row.
  // changeEvent recomputes the height the same way.
  rowHeight_ = fontMetrics().height() + 4;
  updateGeometries();
}

void PointsTableView::setModel(QAbstractItemModel* model) {
  if (model_) disconnect(model_, nullptr, this, nullptr);
  model_ = model;
  header_->setModel(model);
  updateGeometries();  // the heading row's height comes with its texts
  if (model_) {
    connect(model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
              // Only inserts at the top level matter, because rowCount reads top-level rows only.
              if (!parent.isValid()) rowsInserted(first, last);
            });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { modelReset(); });
    const auto redraw = [this] {
      updateScrollRange();
      viewport()->update();
    };
    connect(model_, &QAbstractItemModel::rowsRemoved, this, redraw);
    connect(model_, &QAbstractItemModel::layoutChanged, this, redraw);
    connect(model_, &QAbstractItemModel::dataChanged, viewport(), qOverload<>(&QWidget::update));
  }
  modelReset();
}

QColor PointsTableView::gridColor() const {
  QStyleOption option;
  option.initFrom(this);
  return QColor::fromRgba(
      static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
}

int PointsTableView::rowCount() const { return model_ ? model_->rowCount() : 0; }

int PointsTableView::fullRowsShown() const {
  return std::max(1, viewport()->height() / std::max(1, rowHeight_));
}

int PointsTableView::topRow() const { return verticalScrollBar()->value(); }

int PointsTableView::rowAt(int y) const {
  if (y < 0) return -1;
  // Example: with rowHeight_ 20 and top row 50, y 45 gives row 52. A y past the last row gives -1.
  const long long row = topRow() + static_cast<long long>(y / std::max(1, rowHeight_));
  return row < rowCount() ? static_cast<int>(row) : -1;
}

void PointsTableView::selectRow(int row) {
  // Passing -1 clears the selection. An out-of-range row, or the row already selected, changes
  // nothing and repaints nothing.
  if (row < -1 || row >= rowCount() || row == selected_) return;
  selected_ = row;
  viewport()->update();
}

void PointsTableView::scrollToTop() { verticalScrollBar()->setValue(0); }

// Scrolls only when the row lies outside the fully shown rows, and only far enough. With 10 rows
// shown from top 30, row 45 scrolls the top to 36, making it the last full row.
void PointsTableView::scrollTo(int row) {
  const int top = topRow();
  const int shown = fullRowsShown();
  if (row < top) {
    verticalScrollBar()->setValue(row);
  } else if (row >= top + shown) {
    verticalScrollBar()->setValue(row - shown + 1);
  }
}

void PointsTableView::updateScrollRange() {
  const int shown = fullRowsShown();
  QScrollBar* bar = verticalScrollBar();
  bar->setPageStep(shown);
  // With 100 rows and 10 shown, the value runs from 0 to 90, so the last page is full. Fewer rows
  // than shown give a range of 0.
  bar->setRange(0, std::max(0, rowCount() - shown));
}

void PointsTableView::updateGeometries() {
  const int headerHeight = header_->isHidden() ? 0 : header_->sizeHint().height();
  // The viewport starts below the header's height, and the header fills that margin directly above
  // it, with the same width.
  setViewportMargins(0, headerHeight, 0, 0);
  const QRect area = viewport()->geometry();
  header_->setGeometry(area.left(), area.top() - headerHeight, area.width(), headerHeight);
  updateScrollRange();
}

void PointsTableView::rowsInserted(int first, int) {
  // Only the scroll range changes; rows below the shown ones need no drawing.
  updateScrollRange();
  // A first row equal to top + shown is the partly visible row below the full ones, which
  // paintEvent also draws.
  if (first <= topRow() + fullRowsShown()) viewport()->update();
}

void PointsTableView::modelReset() {
  selected_ = -1;
  updateScrollRange();
  scrollToTop();  // a new table shows its first rows
  viewport()->update();
}

void PointsTableView::paintEvent(QPaintEvent*) {
  if (!model_) return;
  QPainter painter(viewport());
  const int top = topRow();
  const int height = std::max(1, rowHeight_);
  // One row past the fully shown ones is drawn as well, for the partly visible row at the bottom.
  const int last = std::min(rowCount(), top + viewport()->height() / height + 1);
  const int width = viewport()->width();
  const QColor grid = gridColor();
  const QPen dotted(grid, 1, Qt::DotLine);
  const QPen solid(grid, 1, Qt::SolidLine);
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;

  for (int row = top; row < last; ++row) {
    const int y = (row - top) * height;
    const bool selected = row == selected_;
    if (selected) painter.fillRect(0, y, width, height, palette().brush(group, QPalette::Highlight));
    for (int column = 0; column < 2; ++column) {
      const QModelIndex index = model_->index(row, column);
      const QVariant colour = model_->data(index, Qt::ForegroundRole);
      painter.setPen(selected ? palette().color(group, QPalette::HighlightedText)
                     : colour.isValid() ? colour.value<QColor>()
                                        : palette().color(group, QPalette::Text));
      const QVariant align = model_->data(index, Qt::TextAlignmentRole);
      int flags = align.isValid() ? static_cast<int>(align.value<Qt::Alignment>())
                                  : static_cast<int>(Qt::AlignCenter);
      // Each cell is inset 2 pixels on both sides and stops one pixel above the row's dotted line.
      const QRect cell(header_->sectionViewportPosition(column) + 2, y,
                       header_->sectionSize(column) - 4, height - 1);
      const QString text = model_->data(index, Qt::DisplayRole).toString();
      // Clipped by its cell like any text; one wider than the cell starts at its left edge,
      // as a heading does, so that its beginning shows.
      if ((flags & Qt::AlignHCenter) && painter.fontMetrics().horizontalAdvance(text) > cell.width())
        flags = (flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
      painter.drawText(cell, flags, text);
    }
    painter.setPen(dotted);
    painter.drawLine(0, y + height - 1, width - 1, y + height - 1);
  }
  if (last > top) {
    painter.setPen(solid);
    // A solid line just left of the second column separates the columns, reaching only as far down
    // as rows are drawn.
    const int x = header_->sectionViewportPosition(1) - 1;
    painter.drawLine(x, 0, x, (last - top) * height - 1);
  }
}

void PointsTableView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateGeometries();
}

bool PointsTableView::viewportEvent(QEvent* event) {
  // The scroll bar showing or going changes the viewport's width: the heading follows.
  if (event->type() == QEvent::Resize) {
    const QRect area = viewport()->geometry();
    // Only x and width follow the viewport here. The header's y and height stay as
    // updateGeometries set them.
    header_->setGeometry(area.left(), header_->y(), area.width(), header_->height());
    updateScrollRange();
  }
  return QAbstractScrollArea::viewportEvent(event);
}

void PointsTableView::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    rowHeight_ = fontMetrics().height() + 4;
    updateGeometries();
    viewport()->update();
  }
  QAbstractScrollArea::changeEvent(event);
}

void PointsTableView::mousePressEvent(QMouseEvent* event) {
  const int row = rowAt(event->position().toPoint().y());
  // Only a left click on a row selects it. Other buttons, and clicks below the last row, go to the
  // base class.
  if (event->button() == Qt::LeftButton && row >= 0) {
    selectRow(row);
    event->accept();
    return;
  }
  QAbstractScrollArea::mousePressEvent(event);
}

void PointsTableView::keyPressEvent(QKeyEvent* event) {
  const int rows = rowCount();
  if (rows == 0) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  const int page = fullRowsShown();
  // Without a selection, keys start from the top row, and Up or Down first select that row instead
  // of moving.
  const int from = selected_ < 0 ? topRow() : selected_;
  int to = -1;
  switch (event->key()) {
    case Qt::Key_Up: to = selected_ < 0 ? from : from - 1; break;
    case Qt::Key_Down: to = selected_ < 0 ? from : from + 1; break;
    case Qt::Key_PageUp: to = from - page; break;
    case Qt::Key_PageDown: to = from + page; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = rows - 1; break;
    default:
      QAbstractScrollArea::keyPressEvent(event);
      return;
  }
  // Clamping stops PageUp at row 0, and PageDown or Down at the last row.
  to = std::clamp(to, 0, rows - 1);
  selectRow(to);
  scrollTo(to);
  event->accept();
}

// The top row is read from the scroll bar at paint time, so a scroll needs only a repaint and no
// pixels are moved.
void PointsTableView::scrollContentsBy(int, int) { viewport()->update(); }
