#pragma once
#include <QString>

// A kind of file the program reads or writes: the open and save dialogs filter by its
// extension, the main window accepts dropped documents by it. The Mac codes are kept as data.
struct FileType {
  QString name;
  QString extension;
  QString macType;
  QString macCreator;
};

// Creates the three file types (document, CSV table, JPEG picture), once.
void _InitFileTypes();

namespace MyCalcFiles {
const FileType* Bin();  // nullptr before _InitFileTypes
}
namespace Table {
const FileType* Text();
}
namespace MyPict {
const FileType* jpg();
}
