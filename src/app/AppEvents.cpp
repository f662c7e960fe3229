// What the system asks of the application object: open a document, may it quit.

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/QuitRequest.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"

#include <QFileInfo>

// A file handed over by the system (or named on the command line): documents are opened,
// anything else is passed over without a message.
void TApp::Event_OpenDocument(const QString& path) {
  if (IsDocumentName(QFileInfo(path).fileName())) ReadThisFile(path);
}

// The application is asked to quit: App may cancel.
bool TApp::Event_CancelClose() { return DoClose(); }

// Asks about unsaved changes and requests the quit unless the user cancels. Returns true when
// the user cancelled. The save answers clear the changed flag first, so the close of the main
// window that follows the quit finds nothing to ask.
bool TApp::DoClose() {
  bool cancelled = false;
  if (SomeThingHasChanged) {
    const auto answer = platform::messages().saveQuestion(
        RovezBasic::LastWarningBeforeLiving, RovezBasic::StrNoSaveWarning, RovezBasic::StrSave,
        RovezBasic::StrNoSave, RovezBasic::StrCancel);
    switch (answer) {
      case platform::SaveAnswer::Save:
        DoSave();
        if (SomeThingHasChanged) {
          // Not written (Save As dismissed or the write failed): keep the work, stay open.
          cancelled = true;
        } else {
          RequestApplicationQuit();
        }
        break;
      case platform::SaveAnswer::DontSave:
        SomeThingHasChanged = false;
        RequestApplicationQuit();
        break;
      case platform::SaveAnswer::Cancel:
        cancelled = true;
        break;
    }
  } else {
    RequestApplicationQuit();
  }
  UpdateAppMenus();
  return cancelled;
}
