// The application object's document commands: the user's ways to a document file (Save,
// Save As, Open, a document handed over or dropped), the save-changes question asked before a
// document is replaced, the file error message, and the document file's writer and reader.
#include "app/App.h"
#include "app/DocumentState.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "document/CheckedReader.h"
#include "document/CheckedWriter.h"
#include "document/DocumentCodec.h"
#include "document/FileErrorCode.h"
#include "document/FolderItem.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/Platform.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/RovezBasic.h"

#include <QFileInfo>

#include <stdexcept>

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

// The document file's writer and reader: both leave the inverse mode, recompute and redraw
// the plot, and after success make the file the current document.
namespace {

// Leaves the inverse mode; the graph window takes back its normal proportions.
void leaveInverseMode(bool clearBackdropAlways) {
  TMW& mw = MW();
  TWGraph& graph = WGraph();
  const bool wasInverse = mw.FonctionInverse;
  mw.FonctionInverse = false;
  graph.setInverse(false);  // before the resize, which a visible window draws at once
  if (wasInverse) {
    const QSize size = graph.size();
    graph.resize(size.height(), size.width());
    graph.Cnvs->Backdrop = QImage();
  }
  mw.AdjustFunctionInvText();
  if (clearBackdropAlways) graph.Cnvs->Backdrop = QImage();
}

void recompute() {
  WGraph().DoResize();
  MW().DoComputeGraph();
  WGraph().DrawCurve();
}

void makeCurrent(const QString& path) {
  const QFileInfo info(path);
  Calc::CurrentFileAbsolutePath = info.absoluteFilePath();
  Calc::CurrentFileName = info.fileName();
}

}  // namespace

void TApp::SaveBin(const QString& path) {
  leaveInverseMode(false);
  recompute();
  const QFileInfo info(path);
  const QByteArray bytes = document::EncodeDocument(document::GatherDocument());
  // A document past the reader's size limit could never be opened again: it is not written.
  if (bytes.size() > document::kMaxDocumentBytes) {
    platform::messages().plain(RovezBasic::WriteFileError + QLatin1Char('(') + info.fileName() +
                               QLatin1Char(')'));
    return;
  }
  // A failed write leaves the old file whole and the document marked changed.
  if (const int code = WriteFileChecked(path, bytes)) {
    AfficheFileError(path, code);
    return;
  }
  makeCurrent(path);
  OpenRecentModule_200::AddRecent(info.absoluteFilePath());
  WritePreferences();
  SomeThingHasChanged = false;
  UpdateAppMenus();
  WGraph().DrawCurve();
}

void TApp::ReadBin(const QString& path) {
  // One byte past the limit is enough to know the file is too long. A file that cannot be
  // read (no permission, a folder, a pipe) says why by its code, and nothing changes.
  QByteArray bytes;
  if (const int code = ReadFileChecked(path, document::kMaxDocumentBytes + 1, bytes)) {
    AfficheFileError(path, code);
    return;
  }

  const document::DecodeResult read = document::DecodeDocument(bytes, document::GatherDocument());
  switch (read.status) {
    case document::DecodeStatus::NotADocument:
      platform::messages().plain(Calc::StrNotOrdinata);
      return;
    case document::DecodeStatus::TooNew:
      platform::messages().plain(Calc::StrTooNewDataVersion1 + QString::number(read.version) +
                                 Calc::StrTooNewDataVersion2);
      return;
    case document::DecodeStatus::Ok:
      break;
  }
  document::ApplyDocument(read);
  leaveInverseMode(true);
  recompute();

  const QFileInfo info(path);
  OpenRecentModule_200::AddRecent(info.absoluteFilePath());
  WritePreferences();
  makeCurrent(path);
  SomeThingHasChanged = false;
  UpdateAppMenus();
}
