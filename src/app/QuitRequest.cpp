/*
 * Routes quit requests through a replaceable handler kept in a function-local static; with none
 * set, the event loop is told to quit.
 */
#include "app/QuitRequest.h"

#include <QCoreApplication>

namespace {
std::function<void()>& quitHandler() {
  static std::function<void()> handler;
  return handler;
}
}  // namespace

void RequestApplicationQuit() {
  if (quitHandler()) {
    quitHandler()();
    return;
  }
  QCoreApplication::quit();
}

void SetQuitRequestHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }
