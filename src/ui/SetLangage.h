#pragma once
#include <functional>

// The routines of the RovezBasic module, for the layers that drive the language (ui and
// above); its texts and settings are in ui/RovezBasic.h.
namespace RovezBasic {

// Applies RovezBasic::Langage to every text and menu caption, then lays MW out again.
void SetLangage();

// The language routines of the other modules that SetLangage runs after its own texts, in
// this order, and the new layout of the main window.
struct LangageFollowers {
  std::function<void()> sparkle;  // update texts
  std::function<void()> recent;   // recent-files captions
  std::function<void()> calc;     // computation and document texts
  std::function<void()> layout;   // lays the main window out again
};

// SetLangage with the given followers (SetLangage passes the program's own).
void ApplyLangage(const LangageFollowers& followers);

// The language routines of the modules above ui (update texts, recent-files captions), handed
// in by the application as it is made; SetLangage runs them in their places. Until then, or
// after empty ones, SetLangage skips them.
void SetModuleFollowers(std::function<void()> sparkle, std::function<void()> recent);

// Kept for its callers; the tool palette is never shown.
void ShowTools(bool show);

// Puts every variable of ui/RovezBasic.h back to its start value (tests).
void ResetState();

}  // namespace RovezBasic
