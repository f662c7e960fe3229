#include "ui/RovezBasic.h"

#include "app/MainMenuBar.h"
#include "calc/Calc.h"
#include "mainwindow/MW.h"
#include "platform/StartValues.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/AboutDlg.h"
#include "ui/PrefsDlg.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasicTexts.h"
#include "update/SparkleModule.h"

#include <QPushButton>

namespace RovezBasic {
namespace {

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

// Every variable of the module, with the values the header gives it.
platform::StartValues gStart(std::tie(
    Langage, PBHeight, ProgBarHeight, MWTop, MWLeft, StrOk, StrCancel, LastWarningBeforeLiving,
    StrNoSaveWarning, StrSave, StrNoSave, Warning, StrDestDoesNotExistError, StrFileNotFound,
    StrAccessDenied, StrNotEnoughMemory, StrFileInUse, StrInvalidName, UnKnownError, ReadFileError,
    WriteFileError, HelpFileName, URLHelpFileName, WebFolder, UnableToOpenFile, LookFileOnTheWeb,
    StrWelcome, StrToStart, PrefsDlgTitle, STLangageText, AutomaticLangage, EnglishLangage,
    FrenchLangage, GermanLangage, AboutDlgTitle, STVersionText, STLocalIPText, STUpdateText,
    AboutStr, STCopyrightText, QuillSiteURL, QuillSiteMail));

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
    HelpFileName += kProductName + t->HelpDocument;
    URLHelpFileName += kProductName + t->HelpDocument;
    AboutDlg().STemailTo->setText(t->STemailTo);
  }

  PrefsDlg().PBOk->setText(StrOk);
  PrefsDlg().PBCancel->setText(StrCancel);
  PBHeight = 20;
  ProgBarHeight = 20;

  followers.sparkle();
  followers.recent();
  followers.calc();
  followers.layout();
}

void SetLangage() {
  ApplyLangage({SparkleModule::SetLangageSparkle, OpenRecentModule_200::SetLangageRecent,
                [] {
                  Calc::SetCalcLangage();
                  SetDocumentItemCaptions(Langage);
                },
                [] { MW().DoResize(); }});
}

void ShowTools(bool) {}

void ResetState() { gStart.restore(); }

}  // namespace RovezBasic
