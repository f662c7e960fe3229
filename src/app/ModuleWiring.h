#pragma once

class TApp;

// ui, recent and update lie below the application and never call it: it hands them what they
// need of it (the language routines of the modules above ui, the local address, opening a
// document, saving the preferences, the network state, the preferences dialog's update caption)
// as it is made, and takes it back as it goes.
void WireModules(TApp& app);
void UnwireModules();
