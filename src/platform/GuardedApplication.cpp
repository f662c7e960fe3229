/*
 * Delivers every event inside guard: a throwing handler is reported, and its event answers false.
 */
#include "GuardedApplication.h"

#include "Guard.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  guard("event", [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace platform
