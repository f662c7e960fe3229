#pragma once
#include <QPointer>

#include <functional>

namespace platform {

// Registers how to drop one shared window; resetSharedInstances() drops them all (tests).
void onResetSharedInstances(std::function<void()> drop);
void resetSharedInstances();

namespace detail {
// The one slot of a window class: its instance and what each new instance is handed to.
template <class T>
struct InstanceSlot {
  static inline QPointer<T> instance;
  static inline bool registered = false;
  static inline std::function<void(T&)> created;
};
}  // namespace detail

// The one shared instance of a window class, created on first use. A window the user closed
// (and Qt deleted) is created anew at the next use, hidden, and handed to the whenCreated set-up.
template <class T>
T& sharedInstance() {
  using Slot = detail::InstanceSlot<T>;
  if (!Slot::instance) {
    Slot::instance = new T();
    if (!Slot::registered) {
      Slot::registered = true;
      onResetSharedInstances([] {
        delete Slot::instance.data();
        Slot::instance = nullptr;
      });
    }
    if (Slot::created) Slot::created(*Slot::instance);
  }
  return *Slot::instance;
}

// The shared instance when it exists, else nullptr; never creates one. For questions such as
// the menu state, which must not bring up a window.
template <class T>
T* existingInstance() {
  return detail::InstanceSlot<T>::instance.data();
}

// The set-up every new instance of T gets (its wiring, its current style), replacing the one
// set before; an empty function removes it. The set-up stays through resetSharedInstances().
template <class T>
void whenCreated(std::function<void(T&)> setUp) {
  detail::InstanceSlot<T>::created = std::move(setUp);
}

}  // namespace platform
