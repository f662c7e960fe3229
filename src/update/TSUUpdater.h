#pragma once
#include "update/SUUpdater.h"

// The program's updater: it only logs the layer's notifications, to the system log and as
// rows of the hidden event-log window.
class TSUUpdater : public SUUpdater {
  Q_OBJECT
public:
  using SUUpdater::SUUpdater;

  // Warns when this class's version is older than the update component's.
  void CheckVersion();

  void Event_didFindValidUpdate(const SUAppcastItem& item) override;
  void Event_didFinishLoadingAppcast(const SUAppcast& appcast) override;
  void Event_updaterDidNotFindUpdate() override;
  void Event_willInstallUpdate(const SUAppcastItem& item) override;
  void Event_didAbortWithError(const CheckFailure& failure) override;

private:
  // Feed text may hold line breaks: each message is made one line first.
  static void log(const QString& message);
};
