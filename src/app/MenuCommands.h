#pragma once
#include <vector>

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
