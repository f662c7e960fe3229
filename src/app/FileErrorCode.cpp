/*
 * Maps a path, or a QFileDevice's error, to the program's FileError codes. The path is checked
 * before the device's own error is taken.
 */
#include "app/FileErrorCode.h"

#include <QFileInfo>

int PathErrorCode(const QString& path) {
  // A relative path is refused before exists() could resolve it against the working folder.
  if (path.isEmpty() || QFileInfo(path).isRelative()) return FileError::InvalidName;
  const QFileInfo info(path);
  if (info.exists()) return FileError::None;
  // E.g. /a/gone/x.txt with no folder /a/gone gives DestinationMissing, not NotFound.
  if (!QFileInfo(info.absolutePath()).isDir()) return FileError::DestinationMissing;
  return FileError::NotFound;
}

// For OpenError a missing file or folder keeps its own code; an existing file that would not open
// is AccessDenied.
int DeviceErrorCode(const QFileDevice& device) {
  switch (device.error()) {
    case QFileDevice::NoError: return FileError::None;
    case QFileDevice::PermissionsError: return FileError::AccessDenied;
    case QFileDevice::ResourceError: return FileError::OutOfMemory;
    case QFileDevice::OpenError:
      if (const int code = PathErrorCode(device.fileName()); code != FileError::None) return code;
      return FileError::AccessDenied;
    default: return FileError::InputOutput;
  }
}

// Never returns None; a cause outside name, folder and permissions falls back to InputOutput.
int FileCreationErrorCode(const QString& path) {
  const QFileInfo file(path);
  if (file.fileName().isEmpty()) return FileError::InvalidName;
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return FileError::DestinationMissing;
  if (!folder.isWritable() || (file.exists() && !file.isWritable())) return FileError::AccessDenied;
  return FileError::InputOutput;
}
