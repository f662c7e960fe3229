#pragma once
#include "ui/Translated.h"

#include <QString>

#include <cstdint>
#include <span>

namespace RovezBasic {

// The texts of one language: the general texts and the captions written straight into the
// menu items and the About box's invitation line.
struct LanguageTexts {
  // Menu captions.
  QString FichierMenu, FilePrtOptions, EditMenu, EditUndo, EditCut, EditCopy, EditPaste,
      EditEffacer, EditSelectAll, AideMenu, MenuTools, MenuShowHideTools, AidePreferences, AideHelp;
  // General texts.
  QString StrOk, StrCancel;
  QString LastWarningBeforeLiving, StrNoSaveWarning, StrSave, StrNoSave;
  QString Warning, StrDestDoesNotExistError, StrFileNotFound, StrAccessDenied, StrNotEnoughMemory,
      StrFileInUse, StrInvalidName, UnKnownError, ReadFileError, WriteFileError;
  QString UnableToOpenFile, LookFileOnTheWeb;
  QString StrWelcome, StrToStart;
  QString PrefsDlgTitle, STLangageText, AutomaticLangage, EnglishLangage, FrenchLangage,
      GermanLangage;
  QString AboutDlgTitle, STVersionText, STLocalIPText, STUpdateText, AboutStr;
  // The About box's invitation to write.
  QString STemailTo;
  // The help document's name for this language ("English.pdf", ...).
  QString HelpDocument;
};

// One text of LanguageTexts in every language.
using LanguageTextRow = lang::TextRow<LanguageTexts>;

// The table TextsFor is built from: one row for each text.
std::span<const LanguageTextRow> LanguageTextRows();

// The texts of a language; nullptr for an index outside the languages.
const LanguageTexts* TextsFor(std::int32_t langage);

// The About menu item's caption and the About box's title.
QString AboutTitle();

}  // namespace RovezBasic
