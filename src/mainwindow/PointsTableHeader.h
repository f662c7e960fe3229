#pragma once
#include <QHeaderView>
#include <QString>

// The headings of the table of points, shown as the computation set them, clipped by their
// column like any text: no ellipsis is added. A heading that fits is centred; one wider than its
// column starts at the column's left edge, so its beginning stays readable (a centred text would
// lose both ends).
class PointsTableHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit PointsTableHeader(QWidget* parent = nullptr);

  // The text shown over the section, and where it is placed.
  QString shownText(int logicalIndex) const;
  Qt::Alignment shownAlignment(int logicalIndex) const;

protected:
  void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;
};
