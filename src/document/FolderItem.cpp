/*
 * Checks an absolute path as a file reference and returns it as cleaned by QDir::cleanPath.
 */
#include "document/FolderItem.h"

#include <QDir>
#include <QFileInfo>

std::optional<QString> GetFolderItem(const QString& absolutePath) {
  if (absolutePath.isEmpty() || !QDir::isAbsolutePath(absolutePath)) return std::nullopt;
  // A carriage return or line feed anywhere refuses the path.
  if (absolutePath.contains(QLatin1Char('\n')) || absolutePath.contains(QLatin1Char('\r')))
    return std::nullopt;
  const QString clean = QDir::cleanPath(absolutePath);
  // Only the folder must exist: "/tmp/x/../new.oRd" cleans to "/tmp/new.oRd" and is accepted when
  // /tmp is a folder.
  if (!QFileInfo(QFileInfo(clean).absolutePath()).isDir()) return std::nullopt;
  return clean;
}
