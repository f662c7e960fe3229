/*
 * Writes a file through platform::savingFiles() in order: open, write the contents, flush, commit.
 * The first failing step cancels the saved file and turns its system error into a file error code.
 * The byte overload wraps a single write as the contents callback.
 */
#include "document/CheckedWriter.h"

#include "document/FileErrorCode.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QIODevice>

#include <cerrno>

int WriteFileChecked(const QString& path, const FileContents& contents) {
  const QFileInfo info(path);
  // Checked before creating anything, so a path with no file name or a missing folder gets its own
  // code.
  if (info.fileName().isEmpty()) return FileError::InvalidName;
  if (!QFileInfo(info.absolutePath()).isDir()) return FileError::DestinationMissing;

  const auto file = platform::savingFiles().create(path);
  const auto failed = [&file](int systemError, int fallback) {
    file->cancel();
    const int code = ErrnoFileErrorCode(systemError);
    return code != FileError::None ? code : fallback;
  };
  // When open leaves no errno, FileCreationErrorCode looks at the path for a likelier reason.
  if (!file->open()) return failed(file->systemError(), FileCreationErrorCode(path));
  // Cleared so that a value left by earlier calls is not blamed on the contents callback.
  errno = 0;
  if (!contents(file->device())) return failed(errno, FileError::InputOutput);
  if (!file->flush()) return failed(file->systemError(), FileError::InputOutput);
  if (!file->commit()) return failed(file->systemError(), FileError::InputOutput);
  return FileError::None;
}

int WriteFileChecked(const QString& path, QByteArrayView bytes) {
  return WriteFileChecked(path, [bytes](QIODevice& out) {
    // A short write, or -1 on error, fails this comparison.
    return out.write(bytes.data(), bytes.size()) == bytes.size();
  });
}
