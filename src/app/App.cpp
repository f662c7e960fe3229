#include "app/App.h"

#include "app/FileTypes.h"
#include "app/Geometry.h"
#include "app/ModuleWiring.h"
#include "app/NetworkInfo.h"
#include "app/QuitRequest.h"
#include "app/WindowWiring.h"
#include "platform/Platform.h"
#include "text/Strings.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/MenuDispatch.h"
#include "ui/Pictures.h"

#include <QDateTime>
#include <QLocale>
#include <QPageLayout>
#include <QWidget>

#include <stdexcept>

namespace {
TApp* gApp = nullptr;
}

// The windows tell the application what happened, and the modules below it reach it through
// what it hands them; both from its making to its end.
TApp::TApp() {
  gApp = this;
  WireWindows(*this);
  WireModules(*this);
}

TApp::~TApp() {
  if (gApp != this) return;
  gApp = nullptr;
  UnwireWindows();
  UnwireModules();
}

TApp& App() {
  if (!gApp) throw std::runtime_error("The application object does not exist yet.");
  return *gApp;
}

bool AppExists() { return gApp != nullptr; }

// The current date and time in the system's formats: "LONG" or "SHORT" date (any case) with
// the long time; the empty text for any other kind.
QString TApp::GetDateTimeStr(const QString& kind) {
  const std::string k = kind.toStdString();
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  if (text::SameText(k, "LONG"))
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  if (text::SameText(k, "SHORT"))
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  return QString();
}

// Fills the local address and shows the About box's web link and update note only while the
// network is connected. No error leaves it and it shows no message.
void TApp::GetNetworkInterface() {
  bool connected = false;
  QStringList addresses;
  try {
    connected = platform::network().connected();
    addresses = platform::network().interfaceAddresses();
  } catch (...) {
    connected = false;
  }
  const NetworkInfo info = ChooseNetworkInfo(connected, addresses);
  IPAdress = info.address;
  TAboutDlg& about = AboutDlg();
  if (about.STURL) about.STURL->setVisible(info.linksShown);
  if (about.STUpdate) about.STUpdate->setVisible(info.linksShown);
  about.hide();
}

void app::ResetState() {
  DropUnownedMenuBar();
  ClearMenuHandlers();
  SetQuitRequestHandler({});
  ForgetCachedPictures();
  ForgetFileTypes();
}

void TApp::SetBgkPicture(const QImage* picture, QWidget* window) {
  if (!picture || picture->isNull() || !window)
    throw std::invalid_argument("A backdrop needs a picture and a window.");
  SetWindowBackdrop(*window, CoverPicture(*picture, window->size()));
}
