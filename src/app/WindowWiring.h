#pragma once

class TApp;

// The windows do not call the application: they tell what happened through signals, and the
// application connects them here. The main window and the graph window are wired as they are
// made (also anew after the user closed one), and those that exist already are wired at once.
// Called by the application object as it is made; UnwireWindows() as it goes.
void WireWindows(TApp& app);
void UnwireWindows();

// Hands App's graph style to the graph window, when there is one; a graph window made later
// gets it as it is made. Call after each change of App's style fields.
void PushGraphStyle(const TApp& app);
