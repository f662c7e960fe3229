#include "app/App.h"
#include "app/FileErrorCode.h"
#include "app/PreferencesLines.h"
#include "calc/MW.h"
#include "graph/WGraph.h"
#include "platform/Platform.h"
#include "recent/OpenRecentModule_200.h"
#include "text/Format.h"
#include "ui/AutoLangModule.h"
#include "ui/RovezBasic.h"
#include "ui/Tools.h"
#include "update/SparkleModule.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace {

template <class T>
void assign(T& field, const std::optional<T>& value) {
  if (value) field = *value;
}

void showReadError(const QString& path) {
  platform::messages().caution(RovezBasic::Warning + QStringLiteral(" !"),
                               QFileInfo(path).fileName() + QStringLiteral(". ") +
                                   RovezBasic::ReadFileError);
}

}  // namespace

void TApp::WriteColor(QTextStream& stream, Color colour) { WriteColorLines(stream, colour); }

Color TApp::ReadColor(QTextStream& stream) {
  PreferencesLineReader in(stream);
  return ReadColorLines(in).value_or(0);
}

// Reads the preferences file over the current values, or writes a first one. A value the
// file lacks keeps its current value.
void TApp::ReadPreferences() {
  if (PrefFile.isEmpty()) return;  // no preferences folder: the defaults stand
  const int state = PathErrorCode(PrefFile);
  if (state == FileError::NotFound) {
    WritePreferences();
    return;
  }
  if (state != FileError::None || !QFileInfo(PrefFile).isFile()) {
    AfficheFileError(PrefFile, state != FileError::None ? state : FileError::AccessDenied);
    return;
  }

  QFile file(PrefFile);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    showReadError(PrefFile);
    WritePreferences();
    return;
  }
  QTextStream stream(&file);
  stream.setEncoding(QStringConverter::Utf8);
  PreferencesLineReader in(stream);

  std::int32_t version = 0;
  in.skip();
  assign(version, in.int32());
  in.skip();
  assign(Longueur, in.cdbl());
  in.skip();
  assign(Unit, in.int32());
  in.skip();
  assign(RovezBasic::Langage, in.int32());
  in.skip();
  assign(Orientation, in.int32());
  in.skip();
  assign(RovezBasic::MWTop, in.int32());  // remembered, not applied
  assign(RovezBasic::MWLeft, in.int32());
  // The least left accepted is the tool palette's width; asking for it creates the palette,
  // hidden.
  RovezBasic::MWTop = std::max<std::int32_t>(100, RovezBasic::MWTop);
  RovezBasic::MWLeft = std::max<std::int32_t>(Tools().width(), RovezBasic::MWLeft);

  OpenRecentModule_200::InitRecents();
  in.skip();
  const std::int32_t count = in.int32().value_or(0);
  for (std::int32_t i = 0; i < count && !in.atEnd(); ++i) OpenRecentModule_200::AddRecent(*in.line());
  assign(OpenRecentModule_200::IndexDefaultRecent, in.int32());
  OpenRecentModule_200::UnCheckRecentsMenus();

  if (!in.atEnd()) SparkleModule::ReadCheckStartPrefs(stream);

  if (version > 2) {
    if (const auto follows = in.int32()) {
      if (*follows == 1) {
        RovezBasic::Langage = AutoLangModule::GetAutomaticLangage();
      } else {
        AutoLangModule::Automatic = false;
      }
    }
  }

  if (stream.status() != QTextStream::Ok || file.error() != QFileDevice::NoError) {
    showReadError(PrefFile);
    WritePreferences();
  }

  if (version > 3) {
    in.skip();
    assign(AxisColor, ReadColorLines(in));
    assign(BgkColor, ReadColorLines(in));
    assign(StrokeColor, ReadColorLines(in));
    assign(AxisThickness, in.int32());
    assign(StrokeThickness, in.int32());
    WGraph().copyStyleFromApp();
  }
  if (version > 4) {
    in.skip();
    assign(MantissaSize, in.int32());
  }
}

// Rewrites the whole file from the current values. The new text replaces the old file only
// once it is completely written, so a failure never leaves a half-written file.
bool TApp::WritePreferences() {
  if (PrefFile.isEmpty()) return false;
  QString text;
  {
    QTextStream out(&text);
    out << "PrefsVersion\n" << IntLine(PrefVersion) << '\n';
    out << "Ref Length\n"
        << QString::fromStdString(text::Format(Longueur, "###.00000")) << '\n';
    out << "Units\n" << IntLine(Unit) << '\n';
    out << "Langage\n" << IntLine(RovezBasic::Langage) << '\n';
    out << "Orientation\n" << IntLine(Orientation) << '\n';
    TMW& mw = MW();
    out << "Old MW position\n" << IntLine(mw.y()) << '\n' << IntLine(mw.x()) << '\n';
    out << "NbrRecents\n" << IntLine(OpenRecentModule_200::NbrRecents) << '\n';
    for (std::int32_t i = 0; i < OpenRecentModule_200::NbrRecents &&
                             i < OpenRecentModule_200::FilePathName.size();
         ++i)
      out << OpenRecentModule_200::FilePathName.at(i) << '\n';
    out << IntLine(OpenRecentModule_200::IndexDefaultRecent) << '\n';
    SparkleModule::WriteCheckStartPrefs(out);
    out << (AutoLangModule::Automatic ? "1" : "0") << '\n';
    out << "WGraph properties\n";
    WriteColor(out, AxisColor);
    WriteColor(out, BgkColor);
    WriteColor(out, StrokeColor);
    out << IntLine(AxisThickness) << '\n' << IntLine(StrokeThickness) << '\n';
    WGraph().copyStyleFromApp();
    out << "MantissaSize\n" << IntLine(MantissaSize) << '\n';
  }

  QSaveFile file(PrefFile);
  bool ok = file.open(QIODevice::WriteOnly);
  if (ok) ok = file.write(text.toUtf8()) >= 0;
  if (ok) ok = file.commit();
  if (!ok) {
    int code = DeviceErrorCode(file);
    if (code == FileError::None) code = FileError::InputOutput;
    file.cancelWriting();
    AfficheFileError(PrefFile, code);
    return false;
  }
  return true;
}
