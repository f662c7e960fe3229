#pragma once
#include <QMenu>

class QStyleOptionMenuItem;

// A submenu whose checkable items show a mark when checked and nothing when not: the styles
// would draw an empty box beside every unchecked one. The column of the mark stays, so the
// captions line up.
class TMarkMenu : public QMenu {
  Q_OBJECT
public:
  TMarkMenu(const QString& title, QWidget* parent);

  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;
};
