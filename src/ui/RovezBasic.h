#pragma once
#include <QString>

#include <cstdint>

// The language index, the general texts of the interface and a few program-wide settings,
// variables only: every layer above platform reads them. Texts are empty until the first
// application of a language (SetLangage, ui/SetLangage.h), then hold the texts of the last
// language applied.
namespace RovezBasic {

inline std::int32_t Langage = 0;  // 0 English, 1 French, 2 German
inline std::int32_t PBHeight = 20;       // height of every push button
inline std::int32_t ProgBarHeight = 20;  // height of the preferences dialog's language pop-up

// Main window position remembered from the preferences file (not applied to the window).
inline std::int32_t MWTop = 0;
inline std::int32_t MWLeft = 0;

// OK and Cancel captions.
inline QString StrOk = QStringLiteral("Ok");
inline QString StrCancel = QStringLiteral("Cancel");

// The save-changes question.
inline QString LastWarningBeforeLiving;
inline QString StrNoSaveWarning;
inline QString StrSave;
inline QString StrNoSave;

// File messages.
inline QString Warning;
inline QString StrDestDoesNotExistError;
inline QString StrFileNotFound;
inline QString StrAccessDenied;
inline QString StrNotEnoughMemory;
inline QString StrFileInUse;
inline QString StrInvalidName;
inline QString UnKnownError;
inline QString ReadFileError;
inline QString WriteFileError;

// Help document: its file name, its web address and the two halves of the failure message.
inline QString HelpFileName;
inline QString URLHelpFileName;
inline QString WebFolder;
inline QString UnableToOpenFile;
inline QString LookFileOnTheWeb;

// Splash window.
inline QString StrWelcome;
inline QString StrToStart;

// Preferences dialog.
inline QString PrefsDlgTitle;
inline QString STLangageText;
inline QString AutomaticLangage;
inline QString EnglishLangage;
inline QString FrenchLangage;
inline QString GermanLangage;

// About box.
inline QString AboutDlgTitle;
inline QString STVersionText;
inline QString STLocalIPText;
inline QString STUpdateText;
inline QString AboutStr;
inline QString STCopyrightText;

// Addresses behind the About box's links.
inline QString QuillSiteURL;
inline QString QuillSiteMail;

// Our own settings: the maker's site (no closing "/"), the contact and the copyright line.
inline const QString kSiteAddress = QStringLiteral("https://www.velmarin.example");
inline const QString kContactMail = QStringLiteral("ordinata@velmarin.example");
inline const QString kContactName = QStringLiteral("Velmarin");
inline const QString kCopyrightLine = QStringLiteral("Copyright 2010-2012 Velmarin");
inline const QString kProductName = QStringLiteral("Ordinata");

}  // namespace RovezBasic
