#pragma once
#include <QMenu>
#include <QStyleOptionMenuItem>

// A submenu whose checkable items show a mark when checked and nothing when not: the styles
// would draw an empty box beside every unchecked one. The column of the mark stays, so the
// captions line up.
class TMarkMenu : public QMenu {
  Q_OBJECT
public:
  TMarkMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenu::initStyleOption(option, action);
    if (!option->checked) option->checkType = QStyleOptionMenuItem::NotCheckable;
  }
};
