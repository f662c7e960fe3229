#pragma once
#include <functional>

// Asks the application to quit (the event loop then closes the windows and ends).
void RequestApplicationQuit();
// Replaces what a quit request does (tests count requests instead of quitting); an empty
// function restores the real quit.
void SetQuitRequestHandler(std::function<void()> handler);
