#include "app/App.h"
#include "app/Geometry.h"
#include "app/SplashScreen.h"
#include "app/WindowWiring.h"
#include "calc/Calc.h"
#include "calc/DecimalsLimits.h"
#include "graph/GraphTypes.h"
#include "mainwindow/MW.h"
#include "platform/Platform.h"
#include "recent/OpenRecentModule_200.h"
#include "text/Convert.h"
#include "ui/AutoLangModule.h"
#include "ui/MainMenuBar.h"
#include "ui/Pictures.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "update/SparkleModule.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {

QString versionPart(long long n) { return QString::fromStdString(text::Str(double(n))); }

}  // namespace

QString FullNameAndVersion(int major, int minor, int patch, int build) {
  return QStringLiteral("Ordinata  Version ") + versionPart(major) + QStringLiteral(".") +
         versionPart(minor) + QStringLiteral(".") + versionPart(patch) +
         QStringLiteral(" (Build ") + versionPart(build) + QStringLiteral(")");
}

// The application's Open notification: brings the program to its first usable state.
void TApp::Event_Open() {
  AppFullName = FullNameAndVersion(ORDINATA_VERSION_MAJOR, ORDINATA_VERSION_MINOR,
                                   ORDINATA_VERSION_PATCH, ORDINATA_VERSION_TWEAK);
  PrefVersion = 5;

  RequiredItem(MenuTools(), "MenuTools").setVisible(false);

  // A missing picture leaves the splash without its backdrop; the start-up goes on.
  TSplashScreen& splash = SplashScreen();
  if (const QImage* dog = ADog()) SetBgkPicture(dog, &splash);

  OpenRecentModule_200::InitRecents();

  WindowBarHeight = 20;
  TMW& mw = MW();
  mw.move(CentredPosition(platform::screen().availableArea(), mw.size(), WindowBarHeight));

  PreferencesFileName = QStringLiteral("MacPrefsOrdinata.txt");
  const QString base = platform::paths().preferencesFolder();
  if (base.isEmpty()) {
    // Nowhere to keep preferences: the defaults serve this run.
    PrefsFolder.clear();
    PrefFile.clear();
  } else {
    PrefsFolder = QDir(base).filePath(QStringLiteral("Velmarin"));
    if (!QFileInfo::exists(PrefsFolder)) QDir().mkpath(PrefsFolder);
    PrefFile = QDir(PrefsFolder).filePath(PreferencesFileName);
  }

  Longueur = 135.0;
  Unit = 0;
  Orientation = 1;
  RovezBasic::Langage = AutoLangModule::GetAutomaticLangage();
  RovezBasic::SetLangage();
  SparkleModule::CheckAtStart = false;

  graph::SetStyleOf(*this, graph::Style());
  PushGraphStyle(*this);
  MantissaSize = calc::kDefaultDecimals;

  ReadPreferences();
  RovezBasic::SetLangage();

  // Once the splash is on screen the main window may be shown at any time (a click, a tick
  // during a message box): it never shows its placeholder title.
  MW().setWindowTitle(AppFullName);
  SetLabelTextColour(*splash.STSplash, 0xFFFFFF);
  splash.STSplash->setText(RovezBasic::StrWelcome + QStringLiteral("\n") + AppFullName +
                           QStringLiteral(" !"));
  splash.STInfos->setText(RovezBasic::StrToStart);
  SetLabelTextColour(*splash.STInfos, 0xFFFFFF);
  splash.show();
  splash.raise();
  splash.TimerSplash->start();

  DefaultPrinter();
  GetNetworkInterface();
  MW().setWindowTitle(AppFullName);
  RequiredItem(MenuShowHideTools(), "MenuShowHideTools").setVisible(false);
  SparkleModule::InitSparkle();

  Calc::CurrentFileAbsolutePath.clear();
  Calc::CurrentFileName = Calc::StrUntitled;
  SomeThingHasChanged = false;
  UpdateAppMenus();
}
