#pragma once
#include <QPointer>

#include <functional>

namespace platform {

// Registers how to drop one shared window; resetSharedInstances() drops them all (tests).
void onResetSharedInstances(std::function<void()> drop);
void resetSharedInstances();

// The one shared instance of a window class, created on first use. A window the user closed
// (and Qt deleted) is created anew at the next use, hidden.
template <class T>
T& sharedInstance() {
  static QPointer<T> instance;
  static bool registered = false;
  if (!instance) {
    instance = new T();
    if (!registered) {
      registered = true;
      onResetSharedInstances([] {
        delete instance.data();
        instance = nullptr;
      });
    }
  }
  return *instance;
}


}  // namespace platform
