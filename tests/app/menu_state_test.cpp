/*
 * Checks UpdateAppMenus: which document and print items it shows, the window title it sets, and
 * that it forgets the document when the function field is emptied. Each case sets the function
 * text, table rows, graph window, changed flag and printer state, then calls UpdateAppMenus and
 * reads the items' visibility. SetUp fixes the application's full name and the untitled name, so
 * titles and file names compare to literals. The last test checks that neither UpdateAppMenus nor
 * WritePreferences creates a window that does not exist yet.
 */
#include "app_fixture.h"

#include "calc/PointsTableModel.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "ui/MainMenuBar.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

class MenuState : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->AppFullName = QStringLiteral("Ordinata  Version 2.1.0 (Build 5)");
    Calc::StrUntitled = QStringLiteral("Untitled");
  }
  static void giveTableRows() {
    // Two rows, flushed so the table reports them before the menus are updated.
    MW().points().appendRow("1;2", false);
    MW().points().appendRow("2;4", false);
    MW().points().flush();
  }
};

}  // namespace

TEST_F(MenuState, TruthTable) {
  struct Row {
    bool text, changed, rows, graph, printer;
    // SaveAs, Save, CSV, Pict, PrintPicture, PrintTable
    bool saveAs, save, csv, pict, printPic, printTable;
  };
  // The rows bear out these rules: Save As needs a function; Save needs a function and a change;
  // CSV needs table rows; picture export needs rows and a shown graph; both prints need those plus
  // a printer. Row 3, with rows, graph and printer but no function, shows every export and print
  // item and neither save.
  const Row rows[] = {
      {true, false, false, false, false, true, false, false, false, false, false},
      {true, true, false, false, false, true, true, false, false, false, false},
      {false, true, false, false, false, false, false, false, false, false, false},
      {false, true, true, true, true, false, false, true, true, true, true},
      {true, false, true, false, true, true, false, true, false, false, false},
      {true, false, true, true, false, true, false, true, true, false, false},
      {true, true, true, true, true, true, true, true, true, true, true},
      {true, false, false, true, true, true, false, false, false, false, false},
  };
  int i = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "row " << i++);
    // Drops the shared windows, so each row starts without rows or a graph left over from the one
    // before.
    platform::resetSharedInstances();
    MW().EFFonction->setPlainText(r.text ? QStringLiteral("x^2") : QString());
    if (r.rows) giveTableRows();
    // Asserted so a wrong menu state is not blamed on a table that failed to fill.
    ASSERT_EQ(MW().tableRowCount() > 0, r.rows);
    if (r.graph) WGraph().show();
    app->SomeThingHasChanged = r.changed;
    app->PrinterExist = r.printer;
    app->UpdateAppMenus();
    EXPECT_EQ(MenuSaveAs()->isVisible(), r.saveAs);
    EXPECT_EQ(MenuSave()->isVisible(), r.save);
    EXPECT_EQ(MenuSaveCSV()->isVisible(), r.csv);
    EXPECT_EQ(MenuSavePict()->isVisible(), r.pict);
    EXPECT_EQ(MenuPrintPicture()->isVisible(), r.printPic);
    EXPECT_EQ(MenuPrintTable()->isVisible(), r.printTable);
    // Nothing else is touched.
    EXPECT_TRUE(MenuOpen()->isVisible());
    EXPECT_TRUE(FilePrtOptions()->isVisible());
  }
}

TEST_F(MenuState, TitleNamesTheDocumentWhileThereIsAFunction) {
  Calc::CurrentFileAbsolutePath = QStringLiteral("/home/u/Sine.oRd");
  Calc::CurrentFileName = QStringLiteral("Sine.oRd");
  MW().EFFonction->setPlainText(QStringLiteral("sin(x)"));
  app->UpdateAppMenus();
  // While there is a function, the title is the full name followed by the file name in brackets,
  // and the path is kept.
  EXPECT_EQ(MW().windowTitle(), QStringLiteral("Ordinata  Version 2.1.0 (Build 5) [Sine.oRd]"));
  EXPECT_EQ(Calc::CurrentFileAbsolutePath, QStringLiteral("/home/u/Sine.oRd"));
}

TEST_F(MenuState, AnEmptiedFunctionForgetsTheDocument) {
  Calc::CurrentFileAbsolutePath = QStringLiteral("/home/u/Sine.oRd");
  Calc::CurrentFileName = QStringLiteral("Sine.oRd");
  MW().EFFonction->setPlainText(QString());
  app->SomeThingHasChanged = true;
  app->UpdateAppMenus();
  EXPECT_FALSE(MenuSaveAs()->isVisible());
  EXPECT_FALSE(MenuSave()->isVisible());
  EXPECT_EQ(MW().windowTitle(), QStringLiteral("Ordinata  Version 2.1.0 (Build 5)"));
  // An empty function clears the path and resets the name to the untitled string, even though a
  // change is pending.
  EXPECT_TRUE(Calc::CurrentFileAbsolutePath.isEmpty());
  EXPECT_EQ(Calc::CurrentFileName, QStringLiteral("Untitled"));

  // Typing a function again: Save goes through the save dialog.
  MW().EFFonction->setPlainText(QStringLiteral("x"));
  app->UpdateAppMenus();
  fakes.fileDialogs->requests.clear();
  // With no path left, Save asks for a save dialog.
  app->DoSave();
  ASSERT_EQ(fakes.fileDialogs->requests.size(), 1u);
  EXPECT_TRUE(fakes.fileDialogs->requests[0].save);
}

TEST_F(MenuState, TheGraphWindowIsConsultedOnlyWhenTheTableHasRows) {
  MW().EFFonction->setPlainText(QStringLiteral("x"));
  app->UpdateAppMenus();
  // No rows: no picture export.
  EXPECT_FALSE(MenuSavePict()->isVisible());
  giveTableRows();
  WGraph().show();
  app->PrinterExist = true;
  app->UpdateAppMenus();
  EXPECT_TRUE(MenuSavePict()->isVisible());
  EXPECT_TRUE(MenuPrintTable()->isVisible());
  // Visibility stays stale until the next UpdateAppMenus, which hides both picture items.
  WGraph().hide();  // closing the graph window refreshes nothing by itself
  EXPECT_TRUE(MenuSavePict()->isVisible());
  app->UpdateAppMenus();
  EXPECT_FALSE(MenuSavePict()->isVisible());
  EXPECT_FALSE(MenuPrintPicture()->isVisible());
}

TEST_F(MenuState, TheMenuStateAndThePreferencesAskOnlyTheWindowsThatExist) {
  MW().EFFonction->setPlainText(QStringLiteral("x"));
  giveTableRows();
  app->PrinterExist = true;
  // The folder must exist before WritePreferences can write prefsPath().
  QDir().mkpath(velmarin());
  app->PrefFile = prefsPath();
  ASSERT_EQ(platform::existingInstance<TWGraph>(), nullptr);  // the user closed it, or never had it
  app->UpdateAppMenus();
  ASSERT_TRUE(app->WritePreferences());
  EXPECT_EQ(platform::existingInstance<TWGraph>(), nullptr);
  EXPECT_TRUE(MenuSaveCSV()->isVisible());
  EXPECT_FALSE(MenuSavePict()->isVisible());  // no graph on screen, nothing to export

  // Without a main window there is no function: no document items, and none is made.
  platform::resetSharedInstances();
  app->SomeThingHasChanged = true;
  app->UpdateAppMenus();
  ASSERT_TRUE(app->WritePreferences());
  EXPECT_EQ(platform::existingInstance<TMW>(), nullptr);
  EXPECT_FALSE(MenuSaveAs()->isVisible());
  EXPECT_FALSE(MenuSave()->isVisible());
  EXPECT_FALSE(MenuSaveCSV()->isVisible());
}
