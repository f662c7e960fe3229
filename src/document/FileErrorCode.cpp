#include "document/FileErrorCode.h"

#include <QFileInfo>

int FileCreationErrorCode(const QString& path) {
  const QFileInfo file(path);
  if (file.fileName().isEmpty()) return 105;
  const QFileInfo folder(file.absolutePath());
  if (!folder.isDir()) return 100;
  if (!folder.isWritable() || (file.exists() && !file.isWritable())) return 102;
  return -36;
}
