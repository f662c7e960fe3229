// The application object's document commands: Save, Save As, Open, a document handed over
// or dropped, the save-changes question and the file error message.

#include "app/App.h"
#include "app/FileErrorCode.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "document/FolderItem.h"
#include "platform/Platform.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/RovezBasic.h"

#include <QFileInfo>

#include <stdexcept>

// The user's ways to a document file: Save, Save As, Open, a document handed over or dropped,
// and the save-changes question asked before a document is replaced.
namespace {
const FileType& documentType() {
  const FileType* type = MyCalcFiles::Bin();
  if (!type) throw std::runtime_error("Nil object: the document file type");
  return *type;
}
}  // namespace

void TApp::DoSave() {
  if (Calc::CurrentFileAbsolutePath.isEmpty()) {
    SaveAsBin();
    return;
  }
  if (const auto file = GetFolderItem(Calc::CurrentFileAbsolutePath)) {
    SaveBin(*file);
    return;
  }
  // The document's folder has gone: say so; the document stays marked changed.
  AfficheFileError(Calc::CurrentFileAbsolutePath, FileError::DestinationMissing);
}

void TApp::SaveAsBin() {
  const FileType& type = documentType();
  const auto chosen = platform::fileDialogs().saveFile(
      Calc::StrSaveLocation, Calc::StrSaveAction,
      SuggestedName(Calc::CurrentFileName, type.extension), type.name, type.extension);
  if (chosen) SaveBin(*chosen);
}

void TApp::OpenBin() {
  if (!SaveIfChanged()) return;
  const FileType& type = documentType();
  const auto chosen = platform::fileDialogs().openFile(QString(), type.name, type.extension);
  if (chosen) ReadBin(*chosen);
}

void TApp::ReadThisFile(const QString& path) {
  if (!SaveIfChanged()) return;
  const QFileInfo file(path);
  if (file.exists()) {
    ReadBin(path);
    UpdateAppMenus();
    return;
  }
  OpenRecentModule_200::DeleteRecent(path);
  WritePreferences();
  platform::messages().plain(RovezBasic::StrFileNotFound + QStringLiteral(" (") + file.fileName() +
                             QStringLiteral(")."));
}

bool TApp::SaveIfChanged() {
  bool answer = true;
  if (SomeThingHasChanged) {
    switch (platform::messages().saveQuestion(RovezBasic::LastWarningBeforeLiving,
                                              RovezBasic::StrNoSaveWarning, RovezBasic::StrSave,
                                              RovezBasic::StrNoSave, RovezBasic::StrCancel)) {
      case platform::SaveAnswer::Save:
        DoSave();
        // A save that wrote nothing (Save As dismissed, write failed) keeps the work: it
        // counts as Cancel, and the document stays marked changed.
        answer = !SomeThingHasChanged;
        break;
      case platform::SaveAnswer::DontSave:
        SomeThingHasChanged = false;
        break;
      case platform::SaveAnswer::Cancel:
        answer = false;
        break;
    }
  }
  UpdateAppMenus();
  return answer;
}

// Reports a failed file operation by its code; true when there was nothing to report.
bool TApp::AfficheFileError(const QString& path, int errorCode) {
  if (errorCode == 0) return true;
  platform::messages().caution(FileErrorTitle(),
                               FileErrorMessage(QFileInfo(path).fileName(), errorCode, PrefsFolder));
  return false;
}
