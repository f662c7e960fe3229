/*
 * Reports an exception that escaped a guarded call. It is logged with the place it came from, then
 * shown through messages(), so its text is bounded first.
 */
#include "Guard.h"

#include "Platform.h"

#include <QDebug>

namespace platform {

void reportEscapedError(const char* where, const std::exception* error) {
  const QString what = error ? QString::fromUtf8(error->what()) : QStringLiteral("Unknown error");
  qWarning().noquote() << "error in" << where << ":" << what;
  // A failing message box must not throw in its turn.
  try {
    messages().plain(what);
  } catch (...) {
  }
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  // When a handler throws, handled stays false and the event counts as not handled.
  guard("event", [&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

}  // namespace platform
