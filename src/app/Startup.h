#pragma once

#include <QStringList>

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
