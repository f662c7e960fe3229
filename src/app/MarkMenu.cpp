/*
 * Lets the style draw a check mark only on checked items by marking each unchecked one as not
 * checkable.
 */
#include "app/MarkMenu.h"

#include <QStyleOptionMenuItem>

TMarkMenu::TMarkMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

void TMarkMenu::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenu::initStyleOption(option, action);
  if (!option->checked) option->checkType = QStyleOptionMenuItem::NotCheckable;
}
