#pragma once
#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <utility>

namespace platform {

// Shows what an escaped exception said, in a plain message box; the program goes on.
void reportEscapedError(const char* where, const std::exception* error);

// Runs f; no exception leaves it (none may cross the Qt event loop).
template <class F>
void guard(const char* where, F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const std::exception& e) {
    reportEscapedError(where, &e);
  } catch (...) {
    reportEscapedError(where, nullptr);
  }
}

// Wraps a handler for QObject::connect: guarded(this, "PBGo_Action", [this] { PBGo_Action(); }).
template <class F>
auto guarded(const char* where, F f) {
  return [where, f = std::move(f)](auto&&... args) {
    guard(where, [&] { f(std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace platform

namespace platform {

// QApplication whose event delivery catches what a handler threw (paint, mouse, key, timer and
// close handlers all pass through notify), so no exception crosses the event loop.
class GuardedApplication : public QApplication {
public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
