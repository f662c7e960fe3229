#include "update/TSUUpdater.h"

#include "platform/Platform.h"
#include "update/UpdateGlobals.h"
#include "update/WEventLog.h"

#include <QListWidget>

void TSUUpdater::log(const QString& message) {
  platform::systemLog().write(message);
  WEventLog().List->addItem(message);
}

void TSUUpdater::Event_didFindValidUpdate(const SUAppcastItem& item) {
  log(QStringLiteral("didFindValidUpdate"));
  log(QStringLiteral("Title: ") + item.title);
  log(QStringLiteral("Version: ") + item.displayVersionString());
  log(QStringLiteral("DSA Signature: ") + item.DSASignature);
}

void TSUUpdater::Event_didFinishLoadingAppcast(const SUAppcast&) {
  log(QStringLiteral("didFinishLoadingAppcast"));
}

void TSUUpdater::Event_updaterDidNotFindUpdate() { log(QStringLiteral("updaterDidNotFindUpdate")); }

void TSUUpdater::Event_willInstallUpdate(const SUAppcastItem&) {
  log(QStringLiteral("willInstallUpdate"));
}

void TSUUpdater::CheckVersion() {
  UpdateGlobals::CheckVersion(QStringLiteral("TSUUpdater version: ("), UpdateGlobals::kUpdaterVersion,
                              UpdateGlobals::kUpdaterVersion);
}
