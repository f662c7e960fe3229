#include "app/App.h"
#include "app/FileTypes.h"

#include <QFileInfo>

// A file handed over by the system (or named on the command line): documents are opened,
// anything else is passed over without a message.
void TApp::Event_OpenDocument(const QString& path) {
  if (IsDocumentName(QFileInfo(path).fileName())) ReadThisFile(path);
}
