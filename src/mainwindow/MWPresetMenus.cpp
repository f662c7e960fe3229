// The context menus of the "Xmin" and "Xmax" labels: preset interval ends. A choice changes the
// field only: the document is not marked changed and nothing is recomputed.
#include "mainwindow/MW.h"

#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "mainwindow/MWPresets.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace {

void appendItems(QMenu& menu, mwpresets::Side side) {
  for (const mwpresets::Item& item : mwpresets::MenuItems(side, Calc::StrArg)) {
    QAction* action = menu.addAction(item.caption);
    action->setData(item.tag);
  }
}

void applyChoice(mwpresets::Side side, QAction* hitItem, CEditNum& own, const CEditNum& other) {
  if (!hitItem) return;
  const auto value =
      mwpresets::ChosenValue(side, hitItem->data().toString(), own.GetValue(), other.GetValue());
  if (value) own.SetValue(*value);
}

}  // namespace

bool TMW::STXMin_ConstructContextualMenu(QMenu* base, int, int) {
  appendItems(*base, mwpresets::Side::Xmin);
  return false;
}

bool TMW::STXMin_ContextualMenuAction(QAction* hitItem) {
  applyChoice(mwpresets::Side::Xmin, hitItem, *CEditNumXmin, *CEditNumXmax);
  return false;
}

bool TMW::STXMax_ConstructContextualMenu(QMenu* base, int, int) {
  appendItems(*base, mwpresets::Side::Xmax);
  return false;
}

bool TMW::STXMax_ContextualMenuAction(QAction* hitItem) {
  applyChoice(mwpresets::Side::Xmax, hitItem, *CEditNumXmax, *CEditNumXmin);
  return false;
}

void TMW::showPresetMenu(QLabel* label, const QPoint& pos) {
  QMenu menu(this);
  const bool isXmin = label == STXMin;
  if (isXmin) {
    STXMin_ConstructContextualMenu(&menu, pos.x(), pos.y());
  } else {
    STXMax_ConstructContextualMenu(&menu, pos.x(), pos.y());
  }
  QAction* chosen = menu.exec(label->mapToGlobal(pos));
  if (!chosen) return;  // a click outside the menu chooses nothing
  if (isXmin) {
    STXMin_ContextualMenuAction(chosen);
  } else {
    STXMax_ContextualMenuAction(chosen);
  }
}
