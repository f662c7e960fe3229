/*
 * A horizontal header that draws each section's model heading without an ellipsis. The heading is
 * centred when it fits the section less the style's header margin on both sides, and left-aligned
 * otherwise. initStyleOptionForIndex puts that text and alignment into the option the base class
 * paints from.
 */
#include "mainwindow/PointsTableHeader.h"

#include <QStyle>
#include <QStyleOptionHeader>

PointsTableHeader::PointsTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setTextElideMode(Qt::ElideNone);
}

QString PointsTableHeader::shownText(int logicalIndex) const {
  return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                 : QString();
}

Qt::Alignment PointsTableHeader::shownAlignment(int logicalIndex) const {
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  // Example: a section of 100 with margin 3 leaves 94 pixels. A heading 94 wide is still centred;
  // one 95 wide starts at the left.
  const int room = sectionSize(logicalIndex) - 2 * margin;
  const bool fits = fontMetrics().horizontalAdvance(shownText(logicalIndex)) <= room;
  return (fits ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

void PointsTableHeader::initStyleOptionForIndex(QStyleOptionHeader* option,
                                                int logicalIndex) const {
  QHeaderView::initStyleOptionForIndex(option, logicalIndex);
  option->text = shownText(logicalIndex);
  option->textAlignment = shownAlignment(logicalIndex);
  if (auto* withMode = qstyleoption_cast<QStyleOptionHeaderV2*>(option))
    withMode->textElideMode = Qt::ElideNone;
}
