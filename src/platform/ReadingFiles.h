#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

// What reading a file gave: its first bytes, or why there are none.
struct FileBytes {
  bool ok = false;
  QByteArray bytes;
  int systemError = 0;  // the errno of the failure; 0 when the system gave none
};

// Reads the program's own files (documents, preferences) whole, or their first bytes.
class ReadingFiles {
public:
  virtual ~ReadingFiles() = default;
  // At most maxBytes from the start of the regular file at path. A folder fails with EISDIR;
  // a pipe, a device or a socket fails at once, without waiting for a writer.
  virtual FileBytes read(const QString& path, qsizetype maxBytes) = 0;
};

}  // namespace platform
