/*
 * Derives the program's file error codes from a path's state or from an errno, and builds the
 * caution box's texts for a code. PathErrorCode and FileCreationErrorCode inspect the file system
 * through QFileInfo when no errno says enough. ErrnoFileErrorCode maps errno values.
 * FileErrorText, FileErrorMessage and FileErrorTitle turn a code into the localised words of
 * RovezBasic.
 */
#include "document/FileErrorCode.h"

#include "ui/RovezBasic.h"

#include <QFileInfo>

#include <cerrno>

int PathErrorCode(const QString& path) {
  // A relative path is refused before any lookup, so it is never resolved against the current
  // folder.
  if (path.isEmpty() || QFileInfo(path).isRelative()) return FileError::InvalidName;
  const QFileInfo info(path);
  if (info.exists()) return FileError::None;
  // A missing file whose folder is missing too counts as DestinationMissing, e.g.
  // /no/such/dir/a.oRd.
  if (!QFileInfo(info.absolutePath()).isDir()) return FileError::DestinationMissing;
  return FileError::NotFound;
}

int FileCreationErrorCode(const QString& path) {
  const QFileInfo file(path);
  if (file.fileName().isEmpty()) return FileError::InvalidName;
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return FileError::DestinationMissing;
  // A folder that cannot be written, or an existing file that cannot be written, gives
  // AccessDenied.
  if (!folder.isWritable() || (file.exists() && !file.isWritable())) return FileError::AccessDenied;
  // When nothing about the path explains the failure, the general input/output error.
  return FileError::InputOutput;
}

int ErrnoFileErrorCode(int systemError) {
  switch (systemError) {
    case 0: return FileError::None;
    case ENOENT:
    case ENOTDIR: return FileError::DestinationMissing;  // a file being written lacks its folder
    case EACCES:
    case EPERM: return FileError::AccessDenied;
    case ENOMEM: return FileError::OutOfMemory;
    case EBUSY:
    case ETXTBSY: return FileError::InUse;
    case ENAMETOOLONG:
    case EISDIR: return FileError::InvalidName;
    case ENOSPC:
    case EDQUOT: return FileError::DiskFull;
    case EROFS: return FileError::VolumeLocked;
    // Unlisted errno values, EIO for one, give the general error -36.
    default: return FileError::InputOutput;
  }
}

QString FileErrorText(int errorCode, const QString& prefsFolder) {
  switch (errorCode) {
    case 0:
      return QString();
    case 100:
      return RovezBasic::StrDestDoesNotExistError;
    case 101:
      return RovezBasic::StrFileNotFound;
    case 102:
    // -5000 shares the access-denied text.
    case -5000:
      return RovezBasic::StrAccessDenied + prefsFolder;
    case 103:
      return RovezBasic::StrNotEnoughMemory;
    case 104:
      return RovezBasic::StrFileInUse;
    case 105:
      return RovezBasic::StrInvalidName;
    // Codes with no text of their own, -36, -34 and -46 among them, show the unknown-error text
    // with the number, e.g. " (-34).".
    default:
      return RovezBasic::UnKnownError + QStringLiteral(" (") + QString::number(errorCode) +
             QStringLiteral(").");
  }
}

QString FileErrorMessage(const QString& displayName, int errorCode, const QString& prefsFolder) {
  return displayName + QStringLiteral(": ") + FileErrorText(errorCode, prefsFolder);
}

QString FileErrorTitle() { return RovezBasic::Warning + QStringLiteral(" !"); }
