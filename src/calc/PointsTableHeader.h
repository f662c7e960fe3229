#pragma once
#include <QHeaderView>
#include <QString>

// The headings of the table of points. A heading wider than its column ends in an ellipsis, so
// that the beginning of the function's title stays readable; the toolkit's own style only clips
// a centred heading on both sides.
class PointsTableHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit PointsTableHeader(QWidget* parent = nullptr);

  // The text shown over the section: its heading, cut at its end to the section's width.
  QString shownText(int logicalIndex) const;

protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
