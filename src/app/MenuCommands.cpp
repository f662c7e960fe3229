/*
 * Binds menu items by name to App's command handlers and implements those handlers. Most handlers
 * are one-line forwards to App, the recent-files module or the update module. The start-up
 * registers the table once through _ApplicationAddMenuHandlers, and each handler then runs on the
 * single App instance. The file also holds the help, preferences and menu-refresh routines that
 * several handlers call: _MenuSuppress_Action ends in UpdateAppMenus, and DoPrefs hands values to
 * the preferences dialog and reads them back.
 */
#include "app/App.h"
#include "app/QuitRequest.h"
#include "app/Startup.h"
#include "calc/Calc.h"
#include "document/PageFormat.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/MenuDispatch.h"
#include "ui/PrefsDlg.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "update/SparkleModule.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QString>

const std::vector<MenuBinding>& MenuBindings() {
  // A function-local static, built on the first call and returned by reference afterwards; each
  // row's text is the name passed to AddMenuHandler.
  static const std::vector<MenuBinding> table = {
      {"AidePreferences", &TApp::_AidePreferences_Action},
      {"AideApropos", &TApp::_AideApropos_Action},
      {"FilePrtOptions", &TApp::_FilePrtOptions_Action},
      {"AideHelp", &TApp::_AideHelp_Action},
      {"MenuShowHideTools", &TApp::_MenuShowHideTools_Action},
      {"SubMenu0", &TApp::_SubMenu0_Action},
      {"SubMenu1", &TApp::_SubMenu1_Action},
      {"SubMenu2", &TApp::_SubMenu2_Action},
      {"SubMenu3", &TApp::_SubMenu3_Action},
      {"SubMenu4", &TApp::_SubMenu4_Action},
      {"SubMenu5", &TApp::_SubMenu5_Action},
      {"SubMenu6", &TApp::_SubMenu6_Action},
      {"SubMenu7", &TApp::_SubMenu7_Action},
      {"SubMenu8", &TApp::_SubMenu8_Action},
      {"SubMenu9", &TApp::_SubMenu9_Action},
      {"MenuSuppress", &TApp::_MenuSuppress_Action},
      {"MenuCheckUpdate", &TApp::_MenuCheckUpdate_Action},
      {"MenuOpen", &TApp::_MenuOpen_Action},
      {"MenuSave", &TApp::_MenuSave_Action},
      {"MenuSaveAs", &TApp::_MenuSaveAs_Action},
      {"MenuSaveCSV", &TApp::_MenuSaveCSV_Action},
      {"MenuSavePict", &TApp::_MenuSavePict_Action},
      {"MenuPrintPicture", &TApp::_MenuPrintPicture_Action},
      {"MenuPrintTable", &TApp::_MenuPrintTable_Action},
      {"SubMenu10", &TApp::_SubMenu10_Action},
      {"SubMenu11", &TApp::_SubMenu11_Action},
      {"SubMenu12", &TApp::_SubMenu12_Action},
      {"SubMenu13", &TApp::_SubMenu13_Action},
      {"SubMenu14", &TApp::_SubMenu14_Action},
  };
  return table;
}

void _ApplicationAddMenuHandlers() {
  for (const MenuBinding& row : MenuBindings()) {
    // The member pointer is captured by value and applied to App() at each call, so the handler
    // reaches whatever App() returns when the item is chosen, not when it is bound.
    const auto handler = row.handler;
    // The item names are plain ASCII literals, so the Latin-1 conversion gives the same text.
    AddMenuHandler(QString::fromLatin1(row.item), [handler] { return (App().*handler)(); });
  }
  // The platform's quit: App may cancel it.
  AddMenuHandler(QStringLiteral("FileQuit"), [] {
    // A true result from Event_CancelClose vetoes the quit; either way the handler reports true.
    if (!App().Event_CancelClose()) RequestApplicationQuit();
    return true;
  });
}

// Returns false, as the About, printer-setup and show-hide-tools handlers do; every other handler
// returns true.
bool TApp::_AidePreferences_Action() {
  DoPrefs();
  return false;
}

bool TApp::_AideApropos_Action() {
  AboutDlg().exec();
  return false;
}

bool TApp::_FilePrtOptions_Action() {
  PrinterSetUp();
  return false;
}

bool TApp::_AideHelp_Action() {
  DoHelp();
  return true;
}

bool TApp::_MenuShowHideTools_Action() { return false; }

// Each of the fifteen recent-file items passes its own position, 0 to 14, to the recent-files
// module.
bool TApp::_SubMenu0_Action() { OpenRecentModule_200::DoMenuRecents(0); return true; }
bool TApp::_SubMenu1_Action() { OpenRecentModule_200::DoMenuRecents(1); return true; }
bool TApp::_SubMenu2_Action() { OpenRecentModule_200::DoMenuRecents(2); return true; }
bool TApp::_SubMenu3_Action() { OpenRecentModule_200::DoMenuRecents(3); return true; }
bool TApp::_SubMenu4_Action() { OpenRecentModule_200::DoMenuRecents(4); return true; }
bool TApp::_SubMenu5_Action() { OpenRecentModule_200::DoMenuRecents(5); return true; }
bool TApp::_SubMenu6_Action() { OpenRecentModule_200::DoMenuRecents(6); return true; }
bool TApp::_SubMenu7_Action() { OpenRecentModule_200::DoMenuRecents(7); return true; }
bool TApp::_SubMenu8_Action() { OpenRecentModule_200::DoMenuRecents(8); return true; }
bool TApp::_SubMenu9_Action() { OpenRecentModule_200::DoMenuRecents(9); return true; }
bool TApp::_SubMenu10_Action() { OpenRecentModule_200::DoMenuRecents(10); return true; }
bool TApp::_SubMenu11_Action() { OpenRecentModule_200::DoMenuRecents(11); return true; }
bool TApp::_SubMenu12_Action() { OpenRecentModule_200::DoMenuRecents(12); return true; }
bool TApp::_SubMenu13_Action() { OpenRecentModule_200::DoMenuRecents(13); return true; }
bool TApp::_SubMenu14_Action() { OpenRecentModule_200::DoMenuRecents(14); return true; }

// The list is reset before the preferences are written, so what is written holds the emptied list;
// the menus are refreshed last.
bool TApp::_MenuSuppress_Action() {
  OpenRecentModule_200::InitRecents();
  WritePreferences();
  UpdateAppMenus();
  return true;
}

bool TApp::_MenuCheckUpdate_Action() {
  SparkleModule::VerifieMiseAJour();
  return true;
}

bool TApp::_MenuOpen_Action() { OpenBin(); return true; }
bool TApp::_MenuSave_Action() { DoSave(); return true; }
bool TApp::_MenuSaveAs_Action() { SaveAsBin(); return true; }
bool TApp::_MenuSaveCSV_Action() { SaveAsCSV(); return true; }
bool TApp::_MenuSavePict_Action() { SaveAsPicture(); return true; }
bool TApp::_MenuPrintPicture_Action() { DoPrintImage(); return true; }
bool TApp::_MenuPrintTable_Action() { DoPrintTable(); return true; }

// Opens the help document of the current language; when it is missing or does not open,
// says so and opens the same document on the maker's web site.
void TApp::DoHelp() {
  // An empty resources folder or an empty help file name skips the local attempt and goes straight
  // to the message and the web page.
  const QString resources = platform::paths().resourcesFolder();
  bool opened = false;
  if (!resources.isEmpty() && !RovezBasic::HelpFileName.isEmpty()) {
    // The path built is <resources>/Documentation Mac/<HelpFileName>.
    const QString path = QDir(QDir(resources).filePath(QStringLiteral("Documentation Mac")))
                             .filePath(RovezBasic::HelpFileName);
    // opened stays false when the path is not a regular file or when openFile reports failure.
    if (QFileInfo(path).isFile()) opened = platform::opener().openFile(path);
  }
  if (opened) return;
  // The message is the failure text, the file name and a full stop, then, on a new line, the note
  // to look on the web.
  platform::messages().plain(RovezBasic::UnableToOpenFile + RovezBasic::HelpFileName +
                             QStringLiteral(".") + QStringLiteral("\n") +
                             RovezBasic::LookFileOnTheWeb);
  platform::opener().openUrl(RovezBasic::URLHelpFileName);
}

// The preferences command: hands the settings to the dialog and takes them back after OK.
// A language picked in the dialog applies at once; Cancel brings the former one back.
void TApp::DoPrefs() {
  TPrefsDlg& dlg = PrefsDlg();
  // Cleared before the dialog runs, so a value left over from an earlier run cannot count as OK.
  dlg.Ok = false;
  dlg.Longueur = Longueur;
  dlg.Unit = Unit;
  dlg.Orientation = Orientation;
  dlg.MantissaSize = MantissaSize;
  // Remembered because the dialog changes the language live; Cancel restores this value.
  const std::int32_t formerLangage = RovezBasic::Langage;
  dlg.CBUpdAtStart->setChecked(SparkleModule::CheckAtStart);

  dlg.exec();

  if (dlg.Ok) {
    MantissaSize = dlg.MantissaSize;
    Longueur = dlg.Longueur;
    Unit = dlg.Unit;
    SparkleModule::CheckAtStart = dlg.CBUpdAtStart->isChecked();
    Orientation = dlg.Orientation;
    // The page format is reoriented at once and the printable height recomputed; when PtrSp holds
    // nothing, ApplyOrientation falls back to the fixed 72-dpi page.
    PrintableHeightInPixels = ApplyOrientation(PrinterExist, Orientation, PtrSp.get());
    WritePreferences();
  } else {
    // SetLangage reapplies the restored language; the other fields were never copied back on
    // Cancel, so they keep their values.
    RovezBasic::Langage = formerLangage;
    RovezBasic::SetLangage();
  }
}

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

  // Save As shows only when the main window exists and its function text is not empty.
  saveAs.setVisible(mw && !mw->EFFonction->toPlainText().isEmpty());
  // Save also needs unsaved changes: a non-empty function with nothing changed shows Save As but
  // not Save.
  save.setVisible(SomeThingHasChanged && saveAs.isVisible());
  // A single table row is enough for the CSV export.
  const bool hasRows = mw && mw->tableRowCount() >= 1;
  saveCSV.setVisible(hasRows);
  // The picture export also needs the graph window to exist and be visible.
  savePict.setVisible(hasRows && graph && graph->isVisible());
  // Both print items follow the picture export and also need a printer, so with no graph shown
  // neither appears even when the table has rows.
  printPicture.setVisible(savePict.isVisible() && PrinterExist);
  printTable.setVisible(savePict.isVisible() && PrinterExist);

  // Save As can only be visible when mw was non-null, so mw is dereferenced here without a check.
  if (saveAs.isVisible()) {
    mw->setWindowTitle(AppFullName + QStringLiteral(" [") + Calc::CurrentFileName +
                       QStringLiteral("]"));
  } else {
    // An empty function forgets the document: the next Save asks where.
    Calc::CurrentFileAbsolutePath.clear();
    Calc::CurrentFileName = Calc::StrUntitled;
    // This branch also runs when no main window exists, hence the check.
    if (mw) mw->setWindowTitle(AppFullName);
  }
}
