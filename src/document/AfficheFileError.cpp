#include "app/App.h"
#include "app/FileErrorCode.h"
#include "platform/Platform.h"

#include <QFileInfo>

// Reports a failed file operation by its code; true when there was nothing to report.
bool TApp::AfficheFileError(const QString& path, int errorCode) {
  if (errorCode == 0) return true;
  platform::messages().caution(FileErrorTitle(),
                               FileErrorMessage(QFileInfo(path).fileName(), errorCode, PrefsFolder));
  return false;
}
