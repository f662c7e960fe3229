#include "app/App.h"

#include "app/WindowWiring.h"

#include <QPageLayout>

#include <stdexcept>

namespace {
TApp* gApp = nullptr;
}

// The windows tell the application what happened; it listens from its making to its end.
TApp::TApp() {
  gApp = this;
  WireWindows(*this);
}

TApp::~TApp() {
  if (gApp != this) return;
  gApp = nullptr;
  UnwireWindows();
}

TApp& App() {
  if (!gApp) throw std::runtime_error("The application object does not exist yet.");
  return *gApp;
}

bool AppExists() { return gApp != nullptr; }
