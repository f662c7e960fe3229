/*
 * Drives the application's menu commands through the binding table, RunMenuCommand and the menu
 * actions themselves, and checks each command's return value and its traces in the fakes: file
 * dialog requests, opened files and web pages, shown message boxes, the recent list and the
 * rewritten preferences file. Before each test the fixture opens the application, drops the
 * messages start-up showed and registers the menu handlers, so a test sees only what its own
 * command does. Commands that open a modal window get it closed by a zero-delay timer queued
 * before the call, which runs once that window's event loop is spinning.
 */
#include "app_fixture.h"

#include "app/Startup.h"
#include "mainwindow/MW.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/SetLangage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

class MenuCommands : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->Event_Open();
    // Cleared after Event_Open, so the message counts below start at zero.
    fakes.messages->shown.clear();
    // Registered after the open, so every lookup by item name in these tests finds the handlers
    // bound.
    _ApplicationAddMenuHandlers();
  }
  // Closes whatever modal window a command opens, once it is up.
  static void closeModalSoon() {
    QTimer::singleShot(0, [] {
      if (QWidget* w = QApplication::activeModalWidget()) w->hide();
    });
  }
};

}  // namespace

// The table is compared row by row by index, so the order of registration matters as well as the
// pairs themselves.
TEST_F(MenuCommands, TheBindingTableInRegistrationOrder) {
  struct Row {
    const char* item;
    bool (TApp::*handler)();
  };
  const Row expected[] = {
      {"AidePreferences", &TApp::_AidePreferences_Action},
      {"AideApropos", &TApp::_AideApropos_Action},
      {"FilePrtOptions", &TApp::_FilePrtOptions_Action},
      {"AideHelp", &TApp::_AideHelp_Action},
      {"MenuShowHideTools", &TApp::_MenuShowHideTools_Action},
      {"SubMenu0", &TApp::_SubMenu0_Action}, {"SubMenu1", &TApp::_SubMenu1_Action},
      {"SubMenu2", &TApp::_SubMenu2_Action}, {"SubMenu3", &TApp::_SubMenu3_Action},
      {"SubMenu4", &TApp::_SubMenu4_Action}, {"SubMenu5", &TApp::_SubMenu5_Action},
      {"SubMenu6", &TApp::_SubMenu6_Action}, {"SubMenu7", &TApp::_SubMenu7_Action},
      {"SubMenu8", &TApp::_SubMenu8_Action}, {"SubMenu9", &TApp::_SubMenu9_Action},
      {"MenuSuppress", &TApp::_MenuSuppress_Action},
      {"MenuCheckUpdate", &TApp::_MenuCheckUpdate_Action},
      {"MenuOpen", &TApp::_MenuOpen_Action},
      {"MenuSave", &TApp::_MenuSave_Action},
      {"MenuSaveAs", &TApp::_MenuSaveAs_Action},
      {"MenuSaveCSV", &TApp::_MenuSaveCSV_Action},
      {"MenuSavePict", &TApp::_MenuSavePict_Action},
      {"MenuPrintPicture", &TApp::_MenuPrintPicture_Action},
      {"MenuPrintTable", &TApp::_MenuPrintTable_Action},
      {"SubMenu10", &TApp::_SubMenu10_Action}, {"SubMenu11", &TApp::_SubMenu11_Action},
      {"SubMenu12", &TApp::_SubMenu12_Action}, {"SubMenu13", &TApp::_SubMenu13_Action},
      {"SubMenu14", &TApp::_SubMenu14_Action},
  };
  const auto& table = MenuBindings();
  // Asserted first, so indexing both arrays by i below stays in range.
  ASSERT_EQ(table.size(), std::size(expected));
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(expected[i].item);
    EXPECT_STREQ(table[i].item, expected[i].item);
    EXPECT_TRUE(table[i].handler == expected[i].handler);
    // Each bound name must also be an existing item of the bar with a registered handler.
    EXPECT_NE(MenuItemNamed(QString::fromLatin1(table[i].item)), nullptr);
    EXPECT_TRUE(HasMenuHandler(QString::fromLatin1(table[i].item)));
  }
  // Items without a command of the program.
  for (const char* none : {"EditUndo", "EditCopy", "FichierMenu", "MenuOpenRecent",
                           "UntitledSeparator"})
    EXPECT_FALSE(HasMenuHandler(QString::fromLatin1(none))) << none;
}

// Each command reaches what it runs and gives its result.
TEST_F(MenuCommands, DocumentCommandsOpenTheirDialogsAndReturnTrue) {
  struct Row {
    const char* item;
    bool save;
    const char* extension;
  };
  // Open asks for an open dialog; the four save commands ask for a save dialog with the extension
  // of what they write.
  const Row rows[] = {{"MenuOpen", false, ".oRd"},    {"MenuSaveAs", true, ".oRd"},
                      {"MenuSave", true, ".oRd"},      // untitled: goes through Save As
                      {"MenuSaveCSV", true, ".csv"}, {"MenuSavePict", true, ".jpg"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.item);
    fakes.fileDialogs->requests.clear();
    // A command reports success with true, and each asks for exactly one dialog.
    EXPECT_EQ(RunMenuCommand(QString::fromLatin1(r.item)), std::optional<bool>(true));
    ASSERT_EQ(fakes.fileDialogs->requests.size(), 1u);
    EXPECT_EQ(fakes.fileDialogs->requests[0].save, r.save);
    EXPECT_EQ(fakes.fileDialogs->requests[0].extension, QString::fromLatin1(r.extension));
  }
}

TEST_F(MenuCommands, ChoosingTheMenuItemRunsItsCommand) {
  fakes.fileDialogs->requests.clear();
  // Triggering the QAction checks that the item is connected to its handler, not just listed in
  // the table.
  MenuSaveAs()->trigger();
  EXPECT_EQ(fakes.fileDialogs->requests.size(), 1u);
}

// The command returns false, leaves its own item's visibility as it was, keeps the tools menu
// hidden and shows no message.
TEST_F(MenuCommands, ShowHideToolsChangesNothing) {
  const bool shown = MenuShowHideTools()->isVisible();
  EXPECT_EQ(RunMenuCommand(QStringLiteral("MenuShowHideTools")), std::optional<bool>(false));
  EXPECT_EQ(MenuShowHideTools()->isVisible(), shown);
  EXPECT_FALSE(MenuTools()->isVisible());
  EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(MenuCommands, HelpWithoutItsDocumentSaysSoAndOpensTheWebPage) {
  QTemporaryDir resources;  // the build's resources folder holds the documents
  // An empty temporary folder as resources, so the English help document cannot be found.
  fakes.paths->resources = resources.path();
  EXPECT_EQ(RunMenuCommand(QStringLiteral("AideHelp")), std::optional<bool>(true));
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  // The missing document gives one plain box naming the file, then the help page's URL opens
  // instead and no file is opened.
  EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::Plain);
  EXPECT_EQ(fakes.messages->shown[0].text,
            QStringLiteral("Unable to find file MacHelpOrdinataEnglish.pdf.\n"
                           "Try to locate the file on the web."));
  ASSERT_EQ(fakes.opener->openedUrls.size(), 1u);
  EXPECT_EQ(fakes.opener->openedUrls[0], RovezBasic::URLHelpFileName);
  EXPECT_TRUE(fakes.opener->openedFiles.isEmpty());
}

TEST_F(MenuCommands, HelpOpensItsDocumentWhenItIsThere) {
  QTemporaryDir resources;
  fakes.paths->resources = resources.path();
  const QString folder = QDir(resources.path()).filePath(QStringLiteral("Documentation Mac"));
  QDir().mkpath(folder);
  const QString pdf = QDir(folder).filePath(QStringLiteral("MacHelpOrdinataEnglish.pdf"));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // A file that only has to exist; the fake opener records its path and reports success, so no
  // message and no URL follow.
  f.write("%PDF-1.4\n");
  f.close();
  EXPECT_EQ(RunMenuCommand(QStringLiteral("AideHelp")), std::optional<bool>(true));
  EXPECT_EQ(fakes.opener->openedFiles, QStringList{pdf});
  EXPECT_TRUE(fakes.messages->shown.empty());
  EXPECT_TRUE(fakes.opener->openedUrls.isEmpty());
}

TEST_F(MenuCommands, HelpThatDoesNotOpenFallsBackToTheWeb) {
  QTemporaryDir resources;
  fakes.paths->resources = resources.path();
  const QString folder = QDir(resources.path()).filePath(QStringLiteral("Documentation Mac"));
  QDir().mkpath(folder);
  QFile f(QDir(folder).filePath(QStringLiteral("MacHelpOrdinataEnglish.pdf")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  // The document exists but the opener reports failure, which brings one message and one web page,
  // as when the file is missing.
  fakes.opener->fileResult = false;
  app->_AideHelp_Action();
  EXPECT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.opener->openedUrls.size(), 1);
}

TEST_F(MenuCommands, ClearingTheRecentsEmptiesTheListRewritesThePreferencesAndRefreshes) {
  OpenRecentModule_200::AddRecent(QStringLiteral("/home/u/a/One.oRd"));
  OpenRecentModule_200::AddRecent(QStringLiteral("/home/u/b/Two.oRd"));
  ASSERT_TRUE(MenuOpenRecent()->isVisible());
  // Removed first, so finding the file afterwards proves the command wrote it.
  QFile::remove(prefsPath());
  EXPECT_EQ(RunMenuCommand(QStringLiteral("MenuSuppress")), std::optional<bool>(true));
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  // With no entries left, both the recent submenu and its first slot are hidden.
  EXPECT_FALSE(MenuOpenRecent()->isVisible());
  EXPECT_FALSE(SubMenu0()->isVisible());
  const QStringList lines = readPrefs();
  // The rewritten file keeps its 33 lines; the test pins the values it expects at indexes 14 and
  // 15.
  ASSERT_EQ(lines.size(), 33);
  EXPECT_EQ(lines[14], QStringLiteral("0"));
  EXPECT_EQ(lines[15], QStringLiteral("-1"));
  EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(MenuCommands, ARecentSlotOpensTheEntryShownInThatSlot) {
  // Three entries whose files are gone: slot k names the (k+1)-th newest one.
  OpenRecentModule_200::AddRecent(QStringLiteral("/gone/a/Oldest.oRd"));
  OpenRecentModule_200::AddRecent(QStringLiteral("/gone/b/Middle.oRd"));
  OpenRecentModule_200::AddRecent(QStringLiteral("/gone/c/Newest.oRd"));
  // Newest entries come first, so slot 1 holds Middle.oRd. Its file is gone, so the command shows
  // a message naming it and drops it from the list, leaving 2 of 3.
  EXPECT_EQ(RunMenuCommand(QStringLiteral("SubMenu1")), std::optional<bool>(true));
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_TRUE(fakes.messages->shown[0].text.contains(QStringLiteral("Middle.oRd")));
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 2);
  EXPECT_FALSE(OpenRecentModule_200::FilePathName.contains(QStringLiteral("/gone/b/Middle.oRd")));
}

TEST_F(MenuCommands, UpdateCheckWithoutNetworkSaysSo) {
  EXPECT_EQ(RunMenuCommand(QStringLiteral("MenuCheckUpdate")), std::optional<bool>(true));
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  // The network fake is not connected here, so the update check ends in the not-connected message.
  EXPECT_EQ(fakes.messages->shown[0].text, SparkleModule::StrNotWebConnected);
}

TEST_F(MenuCommands, PageSetupAndPrintingWithoutAPrinterReturnTheirResults) {
  // Page setup returns false and, with no printer, leaves PrinterExist false; both print commands
  // still return true.
  EXPECT_EQ(RunMenuCommand(QStringLiteral("FilePrtOptions")), std::optional<bool>(false));
  EXPECT_FALSE(app->PrinterExist);
  EXPECT_EQ(RunMenuCommand(QStringLiteral("MenuPrintPicture")), std::optional<bool>(true));
  EXPECT_EQ(RunMenuCommand(QStringLiteral("MenuPrintTable")), std::optional<bool>(true));
}

TEST_F(MenuCommands, AboutShowsTheAboutBoxModallyAndReturnsFalse) {
  bool sawAbout = false;
  // Runs inside the dialog's event loop: records whether the modal widget is the About box, then
  // hides it so the command returns.
  QTimer::singleShot(0, [&sawAbout] {
    sawAbout = QApplication::activeModalWidget() == &AboutDlg();
    if (QWidget* w = QApplication::activeModalWidget()) w->hide();
  });
  EXPECT_EQ(RunMenuCommand(QStringLiteral("AideApropos")), std::optional<bool>(false));
  EXPECT_TRUE(sawAbout);
}

TEST_F(MenuCommands, PreferencesOkTakesTheValuesBackAndRewritesTheFile) {
  // Orientation and printer state are fixed so the printable height comes out at the 559 checked
  // below.
  app->Orientation = 2;
  app->PrinterExist = false;
  // Plays the user: ticks update-at-start, sets a mantissa size of 7, accepts and closes.
  QTimer::singleShot(0, [] {
    PrefsDlg().CBUpdAtStart->setChecked(true);
    PrefsDlg().MantissaSize = 7;
    PrefsDlg().Ok = true;
    PrefsDlg().hide();
  });
  EXPECT_EQ(RunMenuCommand(QStringLiteral("AidePreferences")), std::optional<bool>(false));
  EXPECT_EQ(app->MantissaSize, 7);
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(app->PrintableHeightInPixels, 559);
  const QStringList lines = readPrefs();
  ASSERT_EQ(lines.size(), 33);
  // Index 17 carries the update-at-start box and index 32 the mantissa size, as the values set in
  // the dialog show.
  EXPECT_EQ(lines[17], QStringLiteral("true"));
  EXPECT_EQ(lines[32], QStringLiteral("7"));
}

TEST_F(MenuCommands, PreferencesCancelBringsTheFormerLanguageBackAndWritesNothing) {
  QFile::remove(prefsPath());
  // Inside the dialog, German is picked and automatic language turned off, then the dialog is
  // cancelled.
  QTimer::singleShot(0, [] {
    RovezBasic::Langage = 2;  // as a pick in the dialog does
    AutoLangModule::Automatic = false;
    RovezBasic::SetLangage();
    PrefsDlg().Ok = false;
    PrefsDlg().hide();
  });
  app->DoPrefs();
  // Cancel restores language 0 and its strings, but the automatic flag set in the dialog is kept,
  // and no preferences file appears.
  EXPECT_EQ(RovezBasic::Langage, 0);
  EXPECT_EQ(RovezBasic::StrWelcome, QStringLiteral("Wellcome in"));
  EXPECT_FALSE(AutoLangModule::Automatic);  // the dialog's choice stays
  EXPECT_FALSE(QFile::exists(prefsPath()));
}

TEST_F(MenuCommands, EditItemsActOnTheFocusedTextField) {
  MW().show();
  // The edit items act on the focused widget, so the window is shown, activated and the test waits
  // up to 1000 ms for the field to get focus.
  QApplication::setActiveWindow(&MW());
  QPlainTextEdit* text = MW().EFFonction;
  text->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([text] { return QApplication::focusWidget() == text; }, 1000));
  text->setPlainText(QStringLiteral("x*x"));
  // Select All selects the whole text, Effacer then clears it, and Undo brings "x*x" back.
  EditSelectAll()->trigger();
  EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("x*x"));
  EditEffacer()->trigger();
  EXPECT_TRUE(text->toPlainText().isEmpty());
  EditUndo()->trigger();
  EXPECT_EQ(text->toPlainText(), QStringLiteral("x*x"));
}
