#pragma once
#include <QString>

// A kind of file the program reads or writes: the open and save dialogs filter by its
// extension, the main window accepts dropped documents by it. The Mac codes are kept as data.
// Below them, the names the program gives and recognises by type.
struct FileType {
  QString name;
  QString extension;
  QString macType;
  QString macCreator;
};

// Creates the three file types (document, CSV table, JPEG picture), once.
void _InitFileTypes();
// Drops them again, as before _InitFileTypes (tests, through app::ResetState).
void ForgetFileTypes();

namespace MyCalcFiles {
const FileType* Bin();  // nullptr before _InitFileTypes
}
namespace Table {
const FileType* Text();
}
namespace MyPict {
const FileType* jpg();
}

// Whether a file's display name ends in ".oRd" (ASCII letters compared without case).
bool IsDocumentName(const QString& displayName);

// The name a save dialog suggests: the part of the document's name before its dot when the
// name holds exactly one dot, else the whole name; then the extension (".oRd", ".csv", ".jpg").
QString SuggestedName(const QString& currentFileName, const QString& extension);
