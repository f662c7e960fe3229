// The graph canvas's context menu: the plot settings change the window's style and tell
// (styleChanged), the reframing writes the framing back to Calc and tells (framingChanged).
// Neither marks the document changed.
#include "graph/WGraph.h"

#include "calc/Calc.h"
#include "graph/GraphMenu.h"
#include "graph/GraphTypes.h"
#include "graph/WAskColorThickness.h"
#include "graph/WCrop.h"

#include <QAction>
#include <QMenu>

// Adds one action per menu entry, a separator for the caption "-", and stores the entry's tag in
// the action's data; Cnvs_ContextualMenuAction maps that tag back to a choice. The click position
// is not used.
bool TWGraph::Cnvs_ConstructContextualMenu(QMenu* base, std::int32_t, std::int32_t) {
  for (const graph::MenuEntry& entry : graph::GraphMenuEntries()) {
    QAction* item = entry.caption == QLatin1String("-") ? base->addSeparator()
                                                       : base->addAction(entry.caption);
    item->setData(entry.tag);
  }
  return false;
}

// A null action does nothing. Otherwise the tag stored by Cnvs_ConstructContextualMenu chooses the
// dialog to run, and a Nothing choice runs none.
bool TWGraph::Cnvs_ContextualMenuAction(QAction* hitItem) {
  if (!hitItem) return false;
  switch (graph::ChoiceOfTag(hitItem->data().toString())) {
    case graph::MenuChoice::PlotSettings: runPlotSettings(); break;
    case graph::MenuChoice::Reframe: runReframing(); break;
    case graph::MenuChoice::Nothing: break;
  }
  return false;
}

void TWGraph::showContextMenu(const QPoint& pos) {
  QMenu menu(this);
  Cnvs_ConstructContextualMenu(&menu, pos.x(), pos.y());
  QAction* chosen = menu.exec(Cnvs->mapToGlobal(pos));
  if (chosen) Cnvs_ContextualMenuAction(chosen);  // a click outside the menu chooses nothing
}

// The dialog opens with the current style. DrawCurve runs whether or not the dialog was accepted,
// so Cancel still redraws the graph with the unchanged style.
void TWGraph::runPlotSettings() {
  TWAskColorThickness& dlg = WAskColorThickness();
  graph::SetStyleOf(dlg, style());
  dlg.exec();
  if (dlg.IsOk) {
    setStyle(graph::AcceptedStyle(graph::StyleOf(dlg)));
    emit styleChanged();
  }
  DrawCurve();
}

// Calc's framing and the current mode are copied into the dialog. The framing is copied back only
// on OK, so Cancel leaves both Calc and the graph untouched. The graph is drawn before
// framingChanged is emitted.
void TWGraph::runReframing() {
  TWCrop& dlg = WCrop();
  dlg.AAutoMargin = Calc::AutoMargin;
  dlg.AAutoMarginValue = Calc::AutoMarginValue;
  dlg.XXmin = Calc::Xmin;
  dlg.XXmax = Calc::Xmax;
  dlg.YYmin = Calc::Ymin;
  dlg.YYmax = Calc::Ymax;
  dlg.Inverse = inverse_;
  dlg.exec();
  if (!dlg.IsOk) return;
  Calc::AutoMargin = dlg.AAutoMargin;
  Calc::AutoMarginValue = dlg.AAutoMarginValue;
  Calc::Xmin = dlg.XXmin;
  Calc::Xmax = dlg.XXmax;
  Calc::Ymin = dlg.YYmin;
  Calc::Ymax = dlg.YYmax;
  DrawCurve();
  emit framingChanged();
}
