/*
 * Builds the main window: a function editor preset with a sample expression, and a table view over
 * a two-column model with no rows. MW() returns the one shared instance.
 */
#include "calc/MW.h"

#include "platform/SharedInstance.h"

#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>

TMW::TMW() {
  resize(624, 507);
  auto* central = new QWidget(this);
  setCentralWidget(central);
  EFFonction = new QPlainTextEdit(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"), central);
  LB = new QTableView(central);
  // The model's parent is the view, so Qt deletes the model with the view.
  LB->setModel(new QStandardItemModel(0, 2, LB));
}

void TMW::DoComputeGraph() {}
void TMW::AdjustFunctionInvText() {}
void TMW::DoResize() {}
bool TMW::Event_CancelClose(bool) { return false; }
int TMW::tableRowCount() const { return LB->model()->rowCount(); }

TMW& MW() { return platform::sharedInstance<TMW>(); }
