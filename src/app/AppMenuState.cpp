#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "graph/WGraph.h"

#include <QAction>
#include <QPlainTextEdit>

#include <stdexcept>

namespace {
QAction& need(QAction* item) {
  if (!item) throw std::runtime_error("A menu item is missing from the menu bar.");
  return *item;
}
}  // namespace

// Shows the document, export and print items that the state allows and titles the main
// window. Each step reads the visibility the earlier ones have just set.
void TApp::UpdateAppMenus() {
  TMW& mw = MW();
  QAction& saveAs = need(MenuSaveAs());
  QAction& save = need(MenuSave());
  QAction& saveCSV = need(MenuSaveCSV());
  QAction& savePict = need(MenuSavePict());
  QAction& printPicture = need(MenuPrintPicture());
  QAction& printTable = need(MenuPrintTable());

  saveAs.setVisible(!mw.EFFonction->toPlainText().isEmpty());
  save.setVisible(SomeThingHasChanged && saveAs.isVisible());
  const bool hasRows = mw.tableRowCount() >= 1;
  saveCSV.setVisible(hasRows);
  savePict.setVisible(hasRows && WGraph().isVisible());
  printPicture.setVisible(savePict.isVisible() && PrinterExist);
  printTable.setVisible(savePict.isVisible() && PrinterExist);

  if (saveAs.isVisible()) {
    mw.setWindowTitle(AppFullName + QStringLiteral(" [") + Calc::CurrentFileName +
                      QStringLiteral("]"));
  } else {
    // An empty function forgets the document: the next Save asks where.
    Calc::CurrentFileAbsolutePath.clear();
    Calc::CurrentFileName = Calc::StrUntitled;
    mw.setWindowTitle(AppFullName);
  }
}
