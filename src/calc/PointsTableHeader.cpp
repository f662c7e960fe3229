/*
 * Draws the points table's horizontal headings cut at their end with an ellipsis.
 * initStyleOptionForIndex lets the base class fill the option, then replaces only its text with
 * shownText.
 */
#include "calc/PointsTableHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

PointsTableHeader::PointsTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QString PointsTableHeader::shownText(int logicalIndex) const {
  const QString heading =
      model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
              : QString();
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  // The header margin comes off both sides. Room is held at 0 for a section narrower than its two
  // margins.
  const int room = std::max(0, sectionSize(logicalIndex) - 2 * margin);
  return fontMetrics().elidedText(heading, Qt::ElideRight, room);
}

void PointsTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option,
                                                int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  option->text = shownText(logicalIndex);
}
