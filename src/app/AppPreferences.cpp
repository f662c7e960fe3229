#include "app/App.h"
#include "app/PreferencesCodec.h"
#include "app/PreferencesLines.h"
#include "app/WindowWiring.h"
#include "document/CheckedReader.h"
#include "document/CheckedWriter.h"
#include "document/FileErrorCode.h"
#include "graph/GraphTypes.h"
#include "mainwindow/MW.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "recent/OpenRecentModule_200.h"
#include "ui/AutoLangModule.h"
#include "ui/RovezBasic.h"
#include "ui/Tools.h"
#include "ui/Translated.h"
#include "update/SparkleModule.h"

#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace {

void showReadError(const QString& path) {
  platform::messages().caution(RovezBasic::Warning + QStringLiteral(" !"),
                               QFileInfo(path).fileName() + QStringLiteral(". ") +
                                   RovezBasic::ReadFileError);
}

PreferencesData currentPreferences(const TApp& app) {
  PreferencesData d;
  d.version = app.PrefVersion;
  d.longueur = app.Longueur;
  d.unit = app.Unit;
  d.langage = RovezBasic::Langage;
  d.orientation = app.Orientation;
  // A main window not made yet would stand at the origin.
  const TMW* mw = platform::existingInstance<TMW>();
  d.mwTop = mw ? mw->y() : 0;
  d.mwLeft = mw ? mw->x() : 0;
  d.recents = OpenRecentModule_200::FilePathName.mid(0, OpenRecentModule_200::NbrRecents);
  d.indexDefaultRecent = OpenRecentModule_200::IndexDefaultRecent;
  d.checkAtStart = SparkleModule::CheckAtStart;
  d.automatic = AutoLangModule::Automatic;
  graph::SetStyleOf(d, graph::StyleOf(app));
  d.mantissaSize = app.MantissaSize;
  return d;
}

void applyPreferences(TApp& app, const PreferencesData& d) {
  app.Longueur = d.longueur;
  app.Unit = d.unit;
  // Only the languages' indexes name one: another would leave the pop-up without a row and
  // the help without a document.
  RovezBasic::Langage = std::clamp(d.langage, 0, lang::kLanguageCount - 1);
  app.Orientation = d.orientation;
  // Remembered only; kept where the window would stay clear of the tool palette.
  RovezBasic::MWTop = std::max(100, d.mwTop);
  RovezBasic::MWLeft = std::max(Tools().width(), d.mwLeft);
  OpenRecentModule_200::SetRecents(d.recents);
  OpenRecentModule_200::IndexDefaultRecent = d.indexDefaultRecent;
  OpenRecentModule_200::UnCheckRecentsMenus();
  SparkleModule::CheckAtStart = d.checkAtStart;
  if (d.languageFromSystem) {
    RovezBasic::Langage = AutoLangModule::GetAutomaticLangage();
  } else {
    AutoLangModule::Automatic = d.automatic;
  }
  graph::SetStyleOf(app, graph::StyleOf(d));
  PushGraphStyle(app);
  app.MantissaSize = d.mantissaSize;
}

}  // namespace

void TApp::WriteColor(QTextStream& stream, Color colour) { WriteColorLines(stream, colour); }

Color TApp::ReadColor(QTextStream& stream) {
  PreferencesLineReader in(stream);
  return ReadColorLines(in).value_or(0);
}

// Reads the preferences file over the current values, or writes a first one. The whole file
// is decoded before anything is applied, so the recent submenu is built once.
void TApp::ReadPreferences() {
  if (PrefFile.isEmpty()) return;  // no preferences folder: the defaults stand
  const int state = PathErrorCode(PrefFile);
  if (state == FileError::NotFound) {
    WritePreferences();
    return;
  }
  if (state != FileError::None) {
    AfficheFileError(PrefFile, state);
    return;
  }
  if (!QFileInfo(PrefFile).isFile()) {
    // A folder or a pipe in the file's place: nothing to read, and nothing to write over it.
    prefFileUnread_ = true;
    AfficheFileError(PrefFile, FileError::AccessDenied);
    return;
  }

  // One byte past the limit tells a damaged, oversized file: what fits is read, in whole
  // lines, and the file is rewritten from it.
  QByteArray bytes;
  if (ReadFileChecked(PrefFile, kMaxPreferencesBytes + 1, bytes) != FileError::None) {
    // Unreadable (no permission, an I/O error): the defaults serve this run, and the file
    // keeps the user's settings for a later one.
    prefFileUnread_ = true;
    showReadError(PrefFile);
    return;
  }
  bool damaged = false;
  if (bytes.size() > kMaxPreferencesBytes) {
    bytes.truncate(bytes.lastIndexOf('\n', kMaxPreferencesBytes - 1) + 1);
    damaged = true;
  }

  applyPreferences(*this, DecodePreferences(bytes, currentPreferences(*this)));
  if (damaged) {
    showReadError(PrefFile);
    WritePreferences();
  }
}

// Rewrites the whole file from the current values, through the checked writer: a failure is
// reported and leaves the old file whole. A file that could not be read is never rewritten.
bool TApp::WritePreferences() {
  if (PrefFile.isEmpty() || prefFileUnread_) return false;
  const QByteArray bytes = EncodePreferences(currentPreferences(*this));
  const int code = WriteFileChecked(PrefFile, bytes);
  AfficheFileError(PrefFile, code);
  return code == FileError::None;
}
