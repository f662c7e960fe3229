/*
 * Tests the update dialog, the event-log window and the version helpers around them. Both windows
 * are single instances reached through UpdateDlg() and WEventLog(); they are built hidden, and
 * SetLangageSparkle sets their texts again for each language. The tests check their geometry, the
 * dialog's one-second timer and its button, progress and error handlers. Version strings go
 * through IsVersionLessThan and GetUpdateVersion, which report malformed input in a box.
 * OpenUpdater raises the updater's notifications directly to check the lines they write to both
 * logs.
 */
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"
#include "update/UpdateDlg.h"
#include "update/UpdateGlobals.h"
#include "update/WEventLog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct UpdateWindows : testing::Test {
  fakes::Platform fake;
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    // AfficheSiUpToDate starts true so the malformed-version tests can show it being cleared.
    SparkleModule::AfficheSiUpToDate = true;
  }
  void TearDown() override { support::ResetProgramState(); }
};

// Lets the updater's notifications be raised directly, as the layer raises them.
struct OpenUpdater : TSUUpdater {
  // An empty feed address and default limits: nothing is fetched, and only the notifications and
  // CheckVersion are used.
  OpenUpdater() : TSUUpdater(QUrl(), {}, QStringLiteral("1.0.0")) {}
};

}  // namespace

TEST_F(UpdateWindows, TheUpdateTextsCreateBothWindowsHiddenAndFollowTheLanguage) {
  struct Case {
    int langage;
    const char *dlgTitle, *yes, *no, *abort, *logTitle;
  };
  const Case cases[] = {
      {0, "Checking update", "Yes", "No", "Abort", "Events Log"},
      {1, "Vérification des mises à jour", "Oui", "Non", "Abandonner", "Registre des événements"},
      {2, "Update-Prüfung aus", "Ja", "Nein", "Aufgeben", "Bericht der Ereignisse"},
  };
  for (const Case& c : cases) {
    RovezBasic::Langage = c.langage;
    SparkleModule::SetLangageSparkle();
    TUpdateDlg& dlg = UpdateDlg();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(c.dlgTitle));
    EXPECT_EQ(dlg.PBOk->text(), "Ok");
    EXPECT_EQ(dlg.PBYes->text(), QString::fromUtf8(c.yes));
    EXPECT_EQ(dlg.PBNo->text(), QString::fromUtf8(c.no));
    EXPECT_EQ(dlg.PBAbort->text(), QString::fromUtf8(c.abort));
    EXPECT_EQ(WEventLog().windowTitle(), QString::fromUtf8(c.logTitle));
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_FALSE(WEventLog().isVisible());
    EXPECT_EQ(&dlg, &UpdateDlg());  // a later language only sets the texts again
  }
  // Index 7 has no texts of its own, so the last language set, German, stays.
  RovezBasic::Langage = 7;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(UpdateDlg().windowTitle(), "Update-Prüfung aus");
  EXPECT_EQ(WEventLog().windowTitle(), "Bericht der Ereignisse");
  EXPECT_EQ(SparkleModule::StrWebPatient, "Bitte warten, Suche nach Updates im Internet...");
}

TEST_F(UpdateWindows, TheDialogIsBuiltHiddenAndItsTimerStopsAtTheFirstTick) {
  TUpdateDlg& dlg = UpdateDlg();
  EXPECT_EQ(dlg.size(), QSize(576, 240));
  EXPECT_FALSE(dlg.isVisible());
  // The status text is 66 characters long and stays visible until the timer's first tick.
  EXPECT_EQ(dlg.STProgramIsUpdate->text().size(), 66);
  EXPECT_TRUE(dlg.STProgramIsUpdate->text().endsWith("update ?\""));
  for (QWidget* w : {static_cast<QWidget*>(dlg.PBNo), static_cast<QWidget*>(dlg.PBYes),
                     static_cast<QWidget*>(dlg.PBOk), static_cast<QWidget*>(dlg.PBAbort),
                     static_cast<QWidget*>(dlg.ProgBarURL)})
    EXPECT_EQ(w->height(), 20);
  EXPECT_EQ(dlg.PBNo->geometry(), QRect(166, 204, 80, 20));
  EXPECT_EQ(dlg.HTMLViewer1->geometry(), QRect(20, 14, 536, 139));
  EXPECT_TRUE(dlg.TimerUpdate->isActive());
  EXPECT_EQ(dlg.TimerUpdate->interval(), 1000);
  EXPECT_FALSE(dlg.STProgramIsUpdate->isHidden());

  QSignalSpy ticks(dlg.TimerUpdate, &QTimer::timeout);
  ASSERT_TRUE(QTest::qWaitFor([&ticks] { return ticks.count() > 0; }, 5000));
  // No second tick can come: the first one stopped the timer, and nothing it left pending
  // starts it again.
  QCoreApplication::processEvents();
  EXPECT_FALSE(dlg.TimerUpdate->isActive());
  EXPECT_EQ(ticks.count(), 1);
  // The first tick counts one try, leaves IsOk false and hides the status text, without showing
  // the dialog or any box.
  EXPECT_EQ(dlg.NumberOfTry, 1);
  EXPECT_FALSE(dlg.IsOk);
  EXPECT_TRUE(dlg.STProgramIsUpdate->isHidden());
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_TRUE(fake.messages->shown.empty());
}

TEST_F(UpdateWindows, ActivationPlacesTheBarAndAbortAndRestartsTheTimer) {
  SparkleModule::SetLangageSparkle();
  TUpdateDlg& dlg = UpdateDlg();
  dlg.NumberOfTry = 1;
  dlg.TimerUpdate->stop();
  // Event_Activate lays out the bar and Abort, resets NumberOfTry to 0 and restarts the timer.
  // PBYes then sets IsOk and stops the timer, and PBAbort clears IsOk.
  dlg.Event_Activate();
  EXPECT_EQ(dlg.ProgBarURL->geometry(), QRect(20, 14, 536, 20));
  EXPECT_EQ(dlg.PBAbort->pos(), QPoint(248, 39));
  EXPECT_FALSE(dlg.PBAbort->isHidden());
  EXPECT_TRUE(dlg.ProgBarURL->isHidden());
  EXPECT_TRUE(dlg.STProgramIsUpdate->isHidden());
  EXPECT_EQ(dlg.STProgramIsUpdate->text(), "Please wait, searching for updates on the web...");
  EXPECT_EQ(dlg.NumberOfTry, 0);
  EXPECT_TRUE(dlg.TimerUpdate->isActive());
  dlg.PBYes_Action();
  EXPECT_TRUE(dlg.IsOk);
  EXPECT_FALSE(dlg.TimerUpdate->isActive());
  dlg.PBAbort_Action();
  EXPECT_FALSE(dlg.IsOk);

  dlg.HTMLViewer1_DocumentProgressChanged("", 40);
  // A negative progress is ignored, so the bar keeps 40.
  dlg.HTMLViewer1_DocumentProgressChanged("", -1);
  EXPECT_EQ(dlg.ProgBarURL->value(), 40);
  dlg.NoError = true;
  // An error clears NoError and shows the error text in a box.
  dlg.HTMLViewer1_Error(-1003, "Server not found");
  EXPECT_FALSE(dlg.NoError);
  EXPECT_EQ(fake.messages->texts(), QStringList{"Server not found"});
}

TEST_F(UpdateWindows, IsVersionLessThanWeighsMajorMinorAndPatch) {
  struct Case {
    const char *first, *second;
    bool less;
  };
  // The minor part is weighed as a number, not as text: 2.9.0 is below 2.10.0.
  const Case cases[] = {
      {"2.0.3", "2.0.4", true},   {"2.0.4", "2.0.3", false}, {"2.0.3", "2.0.3", false},
      {"2.9.0", "2.10.0", true},  {"2.0.10", "2.0.9", true}, {"2.0.5", "2.0.50", false},
      {"1.2.3.4", "1.2.4", true}, {"3.0.0", "2.99.99", false},
  };
  SparkleModule::SetLangageSparkle();
  for (const Case& c : cases)
    EXPECT_EQ(UpdateDlg().IsVersionLessThan(c.first, c.second), c.less) << c.first << " " << c.second;
  // Well-formed versions show no box and leave AfficheSiUpToDate set.
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_TRUE(SparkleModule::AfficheSiUpToDate);
}

TEST_F(UpdateWindows, MalformedVersionsAreReportedOncePerDialog) {
  RovezBasic::Langage = 1;
  SparkleModule::SetLangageSparkle();
  // A two-part version is reported and clears AfficheSiUpToDate. After it is set again, a
  // four-part version clears it again but adds no second box, because MsgAlreadyPublished stays
  // set on the same dialog.
  EXPECT_FALSE(UpdateDlg().IsVersionLessThan("2.0", "2.0.1"));
  EXPECT_FALSE(SparkleModule::AfficheSiUpToDate);
  SparkleModule::AfficheSiUpToDate = true;
  EXPECT_FALSE(UpdateDlg().IsVersionLessThan("1.2.3.4", "1.2.3.5"));
  EXPECT_FALSE(SparkleModule::AfficheSiUpToDate);
  EXPECT_EQ(fake.messages->texts(),
            QStringList{"Attention ! Les numéros de version 2.0 ou \"2.0.1\" ne sont pas "
                        "correctement formatés"});
  EXPECT_TRUE(UpdateDlg().MsgAlreadyPublished);
}

TEST_F(UpdateWindows, GetUpdateVersionAndTheVersionChecks) {
  struct Case {
    const char* text;
    int number;
  };
  // GetUpdateVersion gives major×100 + minor×10 + patch: "1.2.3" is 123, and "1.10.0" is 100 + 100
  // = 200, the same as "2.0.0". Any string without exactly three parts gives 0 and a box.
  const Case cases[] = {{"2.0.0", 200}, {"10.0.0", 1000}, {"1.10.0", 200}, {"1.2.3", 123},
                        {"2.0", 0},     {"2.0.0.1", 0}};
  for (const Case& c : cases) EXPECT_EQ(UpdateGlobals::GetUpdateVersion(c.text), c.number) << c.text;
  EXPECT_EQ(fake.messages->texts(),
            QStringList({"This version string: 2.0 is not correctly formated",
                         "This version string: 2.0.0.1 is not correctly formated"}));
  fake.messages->shown.clear();
  // Each of the three objects checks its version against the current one; no box means they all
  // match.
  OpenUpdater().CheckVersion();
  WEventLog().CheckVersion();
  UpdateDlg().CheckVersion();
  EXPECT_TRUE(fake.messages->shown.empty());
  // The label ends with "(", so the message wraps both versions in parentheses: "(2.0.0) is not
  // current version: (2.0.1)".
  UpdateGlobals::CheckVersion("TSUUpdater version: (", "2.0.0", "2.0.1");
  EXPECT_EQ(fake.messages->texts(),
            QStringList{"Warning !\nTSUUpdater version: (2.0.0) is not current version: (2.0.1)."});
}

TEST_F(UpdateWindows, NotificationsWriteTheirExactLinesToBothLogs) {
  OpenUpdater updater;
  SUAppcastItem item;
  item.title = "";
  item.versionString = "300";
  item.shortVersionString = "3.0";
  item.DSASignature = "MCwCFBx=";
  // A found update writes four lines: the event name, the title even when empty ("Title: "), the
  // short version "3.0" rather than the versionString "300", and the signature.
  updater.Event_didFinishLoadingAppcast({});
  updater.Event_didFindValidUpdate(item);
  updater.Event_willInstallUpdate(item);
  updater.Event_updaterDidNotFindUpdate();
  const QStringList expected = {"didFinishLoadingAppcast", "didFindValidUpdate", "Title: ",
                                "Version: 3.0", "DSA Signature: MCwCFBx=", "willInstallUpdate",
                                "updaterDidNotFindUpdate"};
  EXPECT_EQ(fake.log->lines, expected);
  QStringList rows;
  for (int i = 0; i < WEventLog().List->count(); ++i) rows << WEventLog().List->item(i)->text();
  EXPECT_EQ(rows, expected);
  // Writing rows does not show the log window.
  EXPECT_FALSE(WEventLog().isVisible());
  EXPECT_EQ(WEventLog().List->geometry(), QRect(20, 14, 460, 146));
}
