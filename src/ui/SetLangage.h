#pragma once
#include <functional>

namespace RovezBasic {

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

}  // namespace RovezBasic
