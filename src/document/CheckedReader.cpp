#include "document/CheckedReader.h"

#include "document/FileErrorCode.h"
#include "platform/Platform.h"

#include <cerrno>

int ReadFileChecked(const QString& path, qsizetype maxBytes, QByteArray& bytes) {
  bytes.clear();
  platform::FileBytes read = platform::readingFiles().read(path, maxBytes);
  if (read.ok) {
    bytes = std::move(read.bytes);
    return FileError::None;
  }
  // ENOENT means a missing folder to a writer; to a reader the file itself may be what is gone.
  if (read.systemError == ENOENT) {
    const int state = PathErrorCode(path);
    return state != FileError::None ? state : FileError::NotFound;
  }
  const int code = ErrnoFileErrorCode(read.systemError);
  return code != FileError::None ? code : FileError::InputOutput;
}
