/*
 * Keeps the three file types in file-level owners. _InitFileTypes fills them and ForgetFileTypes
 * empties them. The accessors hand out raw pointers, which are null before the first and after the
 * second.
 */
#include "app/FileTypes.h"

#include "text/Strings.h"

#include <QStringList>

#include <memory>

namespace {
std::unique_ptr<FileType> gBin, gText, gJpg;

// All four strings are taken as Latin-1.
std::unique_ptr<FileType> make(const char* name, const char* ext, const char* type,
                               const char* creator) {
  auto t = std::make_unique<FileType>();
  t->name = QString::fromLatin1(name);
  t->extension = QString::fromLatin1(ext);
  t->macType = QString::fromLatin1(type);
  t->macCreator = QString::fromLatin1(creator);
  return t;
}
}  // namespace

void _InitFileTypes() {
  gBin = make("OrdinataFiles", ".oRd", "ORDT", "ORDT");
  gText = make("text/plain", ".csv", "TEXT", "????");
  gJpg = make("image/jpeg", ".jpg", "JPEG", "prvw");
}

void ForgetFileTypes() {
  gBin.reset();
  gText.reset();
  gJpg.reset();
}

const FileType* MyCalcFiles::Bin() { return gBin.get(); }
const FileType* Table::Text() { return gText.get(); }
const FileType* MyPict::jpg() { return gJpg.get(); }

bool IsDocumentName(const QString& displayName) {
  return text::EndsWithText(displayName.toStdString(), ".oRd");
}

// Splits on every dot. E.g. "Sine.oRd" with ".csv" gives "Sine.csv"; "a.b.oRd" has two dots and
// gives "a.b.oRd.csv"; "Untitled" gives "Untitled.csv".
QString SuggestedName(const QString& currentFileName, const QString& extension) {
  const QStringList fields = currentFileName.split(QLatin1Char('.'));
  return (fields.size() == 2 ? fields[0] : currentFileName) + extension;
}
