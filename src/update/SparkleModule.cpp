#include "update/SparkleModule.h"

#include "platform/Platform.h"
#include "platform/StartValues.h"
#include "text/Strings.h"
#include "ui/MainMenuBar.h"
#include "ui/RequiredItem.h"
#include "update/TSUUpdater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace SparkleModule {
namespace {
// The updater owns network objects, which must go before the application object does.
void releaseAtQuit() {
  static bool connected = false;
  if (connected || !QCoreApplication::instance()) return;
  connected = true;
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { Sparkle.reset(); });
}

// Every variable of the module but the updater, with the values the header gives it.
platform::StartValues gStart(std::tie(
    CheckAtStart, gSparkleOn, AfficheSiUpToDate, StrSparkleInitError, StrNotWebConnected,
    StrWarningForUpdate, StrVersionNumbers, StrBadFormat, StrOr, StrWebPatient));

// The application's hooks are not module state: they stay through ResetState.
Host gHost;

}  // namespace

void SetHost(Host host) { gHost = std::move(host); }

const Host& CurrentHost() { return gHost; }

void WriteCheckStartPrefs(QTextStream& stream) {
  stream << "CheckAtStart\n" << (CheckAtStart ? "true" : "false") << '\n';
}

void ReadCheckStartPrefs(QTextStream& stream) {
  stream.readLine();  // the label, whatever it holds
  const QString value = stream.readLine();
  CheckAtStart = text::SameText(value.toStdString(), "true");
}

void InitSparkle() {
  try {
    gSparkleOn = true;
    const QString folder =
        QDir(platform::paths().executableFolder()).filePath(QStringLiteral("Sparkle.framework"));
    if (!QFileInfo(folder).isDir()) {
      gSparkleOn = false;
      platform::messages().plain(QStringLiteral("Nil folder item"));
      return;
    }
    if (!TSUUpdater::LoadFramework(folder)) {
      platform::messages().plain(StrSparkleInitError);
      gSparkleOn = false;
      return;
    }
    Sparkle = std::make_unique<TSUUpdater>();
    releaseAtQuit();
    Sparkle->CheckVersion();
    if (CheckAtStart) {
      platform::messages().plain(StrWarningForUpdate);
      Sparkle->checkForUpdates();
    }
    RequiredItem(MenuCheckUpdate(), "MenuCheckUpdate").setVisible(gSparkleOn);
  } catch (const UpdateError& e) {
    platform::messages().plain(QString::fromStdString(e.what()));
  }
}

void CheckUpdate(bool interactive) {
  try {
    if (!platform::network().connected()) {
      platform::messages().plain(StrNotWebConnected);
      return;
    }
    // A check under way needs no hint: the updater says it is running.
    if (!(gSparkleOn && Sparkle && Sparkle->checking()))
      platform::messages().plain(StrWarningForUpdate);
    if (gSparkleOn && Sparkle) {
      if (interactive)
        Sparkle->checkForUpdates();
      else
        Sparkle->checkForUpdateInformation();
      return;
    }
    if (gHost.refreshNetwork) gHost.refreshNetwork();
    platform::messages().plain(StrSparkleInitError);
  } catch (const UpdateError& e) {
    platform::messages().plain(QString::fromStdString(e.what()));
  }
}

void VerifieMiseAJour() { CheckUpdate(true); }

void ResetState() {
  Sparkle.reset();
  gStart.restore();
  // Loading from no folder fails, and a failed load keeps no feed.
  TSUUpdater::LoadFramework(QString());
}

}  // namespace SparkleModule
