/*
 * Applies RovezBasic::Langage across the program. It rebuilds the help and site addresses first.
 * When the index names a language, it writes that language's captions into the menu items, copies
 * its texts into the RovezBasic variables and the About box, and sets the preferences dialog's
 * buttons. Last it runs the followers in order: update texts, recent files, computation texts,
 * main-window layout. The followers of the modules above ui are handed in once through
 * SetModuleFollowers and looked up again at each run.
 */
#include "ui/SetLangage.h"

#include "calc/Calc.h"
#include "mainwindow/MW.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "ui/RovezBasicTexts.h"

#include <QPushButton>

namespace RovezBasic {
namespace {

// Each menu item is fetched and checked in turn. A missing one throws from RequiredItem, leaving
// the captions set before it in the new language and the rest in the old.
void setMenuCaptions(const LanguageTexts& t) {
  RequiredItem(FichierMenu(), "FichierMenu").setText(t.FichierMenu);
  RequiredItem(FilePrtOptions(), "FilePrtOptions").setText(t.FilePrtOptions);
  RequiredItem(EditMenu(), "EditMenu").setText(t.EditMenu);
  RequiredItem(EditUndo(), "EditUndo").setText(t.EditUndo);
  RequiredItem(EditCut(), "EditCut").setText(t.EditCut);
  RequiredItem(EditCopy(), "EditCopy").setText(t.EditCopy);
  RequiredItem(EditPaste(), "EditPaste").setText(t.EditPaste);
  RequiredItem(EditEffacer(), "EditEffacer").setText(t.EditEffacer);
  RequiredItem(EditSelectAll(), "EditSelectAll").setText(t.EditSelectAll);
  RequiredItem(AideMenu(), "AideMenu").setText(t.AideMenu);
  RequiredItem(MenuTools(), "MenuTools").setText(t.MenuTools);
  RequiredItem(MenuShowHideTools(), "MenuShowHideTools").setText(t.MenuShowHideTools);
  // The About caption needs this language's title word first.
  AboutDlgTitle = t.AboutDlgTitle;
  RequiredItem(AideApropos(), "AideApropos").setText(AboutTitle());
  RequiredItem(AidePreferences(), "AidePreferences").setText(t.AidePreferences);
  RequiredItem(AideHelp(), "AideHelp").setText(t.AideHelp);
}

// Copies only the general texts; the menu captions, STemailTo and HelpDocument have no RovezBasic
// variable and are used directly by ApplyLangage. AboutDlgTitle gets the same value
// setMenuCaptions already gave it.
void assignTexts(const LanguageTexts& t) {
  StrOk = t.StrOk;
  StrCancel = t.StrCancel;
  LastWarningBeforeLiving = t.LastWarningBeforeLiving;
  StrNoSaveWarning = t.StrNoSaveWarning;
  StrSave = t.StrSave;
  StrNoSave = t.StrNoSave;
  Warning = t.Warning;
  StrDestDoesNotExistError = t.StrDestDoesNotExistError;
  StrFileNotFound = t.StrFileNotFound;
  StrAccessDenied = t.StrAccessDenied;
  StrNotEnoughMemory = t.StrNotEnoughMemory;
  StrFileInUse = t.StrFileInUse;
  StrInvalidName = t.StrInvalidName;
  UnKnownError = t.UnKnownError;
  ReadFileError = t.ReadFileError;
  WriteFileError = t.WriteFileError;
  UnableToOpenFile = t.UnableToOpenFile;
  LookFileOnTheWeb = t.LookFileOnTheWeb;
  StrWelcome = t.StrWelcome;
  StrToStart = t.StrToStart;
  PrefsDlgTitle = t.PrefsDlgTitle;
  STLangageText = t.STLangageText;
  AutomaticLangage = t.AutomaticLangage;
  EnglishLangage = t.EnglishLangage;
  FrenchLangage = t.FrenchLangage;
  GermanLangage = t.GermanLangage;
  AboutDlgTitle = t.AboutDlgTitle;
  STVersionText = t.STVersionText;
  STLocalIPText = t.STLocalIPText;
  STUpdateText = t.STUpdateText;
  AboutStr = t.AboutStr;
}

// The followers of the modules above ui; they belong to the application, not to the module's
// start values.
std::function<void()> gSparkleFollower;
std::function<void()> gRecentFollower;

}  // namespace

void ApplyLangage(const LangageFollowers& followers) {
  // Addresses, rebuilt from their beginnings at every run so they never grow.
  QuillSiteMail = QStringLiteral("mailto:") + kContactMail;
  WebFolder = kProductName;
  HelpFileName = QStringLiteral("MacHelp");
  URLHelpFileName = kSiteAddress + QStringLiteral("/Contents/") + WebFolder + QStringLiteral("/MacHelp");
  QuillSiteURL = kSiteAddress + QStringLiteral("/index.html");

  AboutDlg().STmailName->setText(kContactName);
  STCopyrightText = kCopyrightLine;

  if (const LanguageTexts* t = TextsFor(Langage)) {
    setMenuCaptions(*t);
    assignTexts(*t);
    // For French this turns "MacHelp" into "MacHelp" + product name + "French.pdf". For an index
    // outside the languages, both names keep their bare beginnings.
    HelpFileName += kProductName + t->HelpDocument;
    URLHelpFileName += kProductName + t->HelpDocument;
    AboutDlg().STemailTo->setText(t->STemailTo);
  }

  // Set even when the index names no language, from StrOk and StrCancel as they stand.
  PrefsDlg().PBOk->setText(StrOk);
  PrefsDlg().PBCancel->setText(StrCancel);
  PBHeight = 20;
  ProgBarHeight = 20;

  // These are called without a check, so each of the four must hold a callable; SetLangage's own
  // lambdas always do.
  followers.sparkle();
  followers.recent();
  followers.calc();
  followers.layout();
}

void SetModuleFollowers(std::function<void()> sparkle, std::function<void()> recent) {
  gSparkleFollower = std::move(sparkle);
  gRecentFollower = std::move(recent);
}

// The stored followers are read at each run, not when these lambdas are made, so followers handed
// in later still take part and empty ones are skipped.
void SetLangage() {
  ApplyLangage({[] { if (gSparkleFollower) gSparkleFollower(); },
                [] { if (gRecentFollower) gRecentFollower(); },
                [] {
                  Calc::SetCalcLangage();
                  SetDocumentItemCaptions(Langage);
                },
                [] { MW().DoResize(); }});
}

// The argument is ignored.
void ShowTools(bool) {}

}  // namespace RovezBasic
