#pragma once
#include <QStringList>

#include <vector>

// The start-up proper: file types, the application object with its menu bar, the menu
// commands bound by name, the main window created hidden. Returns 0.
int _Startup();
void _NewAppInstance();
void _MakeDefaultView();

// Runs App.Event_Open. Should it end early on an error, the error is shown and the main
// window is shown when the splash is not, so the program never runs invisible.
void RunOpenNotification();

// The files named on the command line (what a desktop launcher passes; the first argument is
// the program) arrive as documents handed over by the system, one after the other, once the
// event loop runs: after the start-up, with the splash on screen and the program answering
// during a long run.
void OpenCommandLineDocuments(const QStringList& arguments);

class TApp;

// One row of the binding of menu commands: the item's name and the handler of App it runs.
struct MenuBinding {
  const char* item;
  bool (TApp::*handler)();
};

// The 29 bindings, in the order they are registered.
const std::vector<MenuBinding>& MenuBindings();

// Binds every row to the one App instance, and the quit item to the application's quit
// request (which asks App.Event_CancelClose first). Run once by the start-up.
void _ApplicationAddMenuHandlers();
