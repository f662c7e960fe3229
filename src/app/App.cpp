#include "app/App.h"

#include "app/MainMenuBar.h"
#include "app/MenuDispatch.h"
#include "app/Pictures.h"
#include "app/QuitRequest.h"

#include <QPageLayout>

#include <stdexcept>

namespace {
TApp* gApp = nullptr;
}

TApp::TApp() { gApp = this; }

TApp::~TApp() {
  if (gApp == this) gApp = nullptr;
}

TApp& App() {
  if (!gApp) throw std::runtime_error("The application object does not exist yet.");
  return *gApp;
}

bool AppExists() { return gApp != nullptr; }

void app::ResetState() {
  DropUnownedMenuBar();
  ClearMenuHandlers();
  SetQuitRequestHandler({});
  ForgetCachedPictures();
}
