/*
 * Records every RovezBasic variable together with the value it holds when gStart is made, so tests
 * can put the whole module back as it started.
 */
#include "ui/RovezBasic.h"

#include "platform/StartValues.h"
#include "ui/SetLangage.h"

namespace RovezBasic {

namespace {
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

// The texts filled by SetLangage return to their start values, most of them empty, along with
// Langage and the two heights.
void ResetState() { gStart.restore(); }

}  // namespace RovezBasic
