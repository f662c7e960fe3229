/*
 * Writes each notification of the update layer as one line to both the system log and the
 * event-log window's list. Every hook logs its own name. The valid-update hook also logs the
 * item's title, display version and DSA signature, each as a separate line. CheckVersion sends
 * this class's version to the shared version check in UpdateGlobals.
 */
#include "update/TSUUpdater.h"

#include "platform/Platform.h"
#include "update/LogLine.h"
#include "update/UpdateGlobals.h"
#include "update/WEventLog.h"

#include <QListWidget>

void TSUUpdater::log(const QString& message) {
  // LogLine turns the message into a single line before it goes to either log, so a title or
  // signature with line breaks still takes one row.
  const QString line = LogLine(message);
  platform::systemLog().write(line);
  // Calling WEventLog() creates the hidden event-log window if it does not exist yet.
  WEventLog().List->addItem(line);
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

// The logs keep Qt's own words on the failure; the box says it in the user's language.
void TSUUpdater::Event_didAbortWithError(const CheckFailure& failure) {
  // FailureLogText turns the failure into the text that ends up in the logs.
  log(QStringLiteral("didAbortWithError: ") + FailureLogText(failure));
}

void TSUUpdater::CheckVersion() {
  // kUpdaterVersion is passed as both the class version and the current version.
  UpdateGlobals::CheckVersion(QStringLiteral("TSUUpdater version: ("), UpdateGlobals::kUpdaterVersion,
                              UpdateGlobals::kUpdaterVersion);
}
