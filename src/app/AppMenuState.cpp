#include "app/App.h"
#include "app/MainMenuBar.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "graph/WGraph.h"
#include "platform/SharedInstance.h"
#include "ui/RequiredItem.h"

#include <QAction>
#include <QPlainTextEdit>

// Shows the document, export and print items that the state allows and titles the main
// window. Each step reads the visibility the earlier ones have just set.
void TApp::UpdateAppMenus() {
  // Asks the windows that exist; none is made for the question.
  TMW* mw = platform::existingInstance<TMW>();
  const TWGraph* graph = platform::existingInstance<TWGraph>();
  QAction& saveAs = RequiredItem(MenuSaveAs(), "MenuSaveAs");
  QAction& save = RequiredItem(MenuSave(), "MenuSave");
  QAction& saveCSV = RequiredItem(MenuSaveCSV(), "MenuSaveCSV");
  QAction& savePict = RequiredItem(MenuSavePict(), "MenuSavePict");
  QAction& printPicture = RequiredItem(MenuPrintPicture(), "MenuPrintPicture");
  QAction& printTable = RequiredItem(MenuPrintTable(), "MenuPrintTable");

  saveAs.setVisible(mw && !mw->EFFonction->toPlainText().isEmpty());
  save.setVisible(SomeThingHasChanged && saveAs.isVisible());
  const bool hasRows = mw && mw->tableRowCount() >= 1;
  saveCSV.setVisible(hasRows);
  savePict.setVisible(hasRows && graph && graph->isVisible());
  printPicture.setVisible(savePict.isVisible() && PrinterExist);
  printTable.setVisible(savePict.isVisible() && PrinterExist);

  if (saveAs.isVisible()) {
    mw->setWindowTitle(AppFullName + QStringLiteral(" [") + Calc::CurrentFileName +
                       QStringLiteral("]"));
  } else {
    // An empty function forgets the document: the next Save asks where.
    Calc::CurrentFileAbsolutePath.clear();
    Calc::CurrentFileName = Calc::StrUntitled;
    if (mw) mw->setWindowTitle(AppFullName);
  }
}
