/*
 * Tests the update layer's start-up and command paths: reading and writing the check-at-start
 * preference, loading a framework folder whose feed-url file must name an https feed, and what
 * InitSparkle and VerifieMiseAJour show, load and request. The Sparkle fixture resets shared
 * program state before and after each test, and runs MainMenuBar() and SetLangageSparkle() so the
 * menu command and its texts exist. It can place a Sparkle.framework folder in a temporary program
 * directory, with the feed served by a local HTTPS server. Results are read from the platform
 * fakes: boxes shown, lines logged, pages opened and the paths the server was asked for.
 */
#include "local_feed_server.h"
#include "app/App.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The fake platform is declared before the app, so it is built first and destroyed last. The
// server and the temporary program directory last for the whole test, so a check started by a test
// can still reach its feed.
struct Sparkle : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    SparkleModule::SetLangageSparkle();
  }
  void TearDown() override { support::ResetProgramState(); }
  LocalFeedServer server;
  QTemporaryDir program;
  // The program's framework folder names the local server's feed, which answers `appcast`.
  void serveFeedBesideTheProgram(const QByteArray& appcast) {
    ASSERT_TRUE(server.ready());
    server.answer("/appcast.xml", {200, appcast});
    writeFramework(program, server.url("/appcast.xml"));
  }
  // A framework folder beside a program in `program` whose feed is `feed`.
  void writeFramework(const QTemporaryDir& program, const QString& feed) {
    QDir(program.path()).mkdir("Sparkle.framework");
    QFile f(program.filePath("Sparkle.framework/feed-url"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The address gets a trailing newline because LoadFramework reads only the first line and
    // trims it, as the UpdateLayer cases show.
    f.write(feed.toUtf8() + '\n');
    // Pointing the fake executable path at the temporary directory is what makes InitSparkle find
    // this folder as the one beside the program.
    fake.paths->executable = program.path();
  }
};

// The preference and the loaded feed are the update layer's state.
using SparklePrefs = support::FreshProgram;
using UpdateLayer = support::FreshProgram;

}  // namespace

TEST_F(SparklePrefs, ReadsTheSecondLineWithTheProgramsComparison) {
  struct Case {
    const char* text;
    bool expected;
  };
  // Only the second line decides, and case does not matter: "Misspelt" as the first line still
  // reads true, and "TRUE" reads true. There is no trimming, so "true " with a trailing space
  // reads false. A missing or empty second line also reads false.
  const Case cases[] = {
      {"CheckAtStart\ntrue\n", true},  {"CheckAtStart\nTRUE\n", true},
      {"Misspelt\ntrue\n", true},      {"CheckAtStart\nfalse\n", false},
      {"CheckAtStart\n\n", false},     {"CheckAtStart\n", false},
      {"CheckAtStart\ntrue \n", false}, {"", false},
  };
  for (const Case& c : cases) {
    // Each case starts from the opposite value, so a pass proves the read set the flag. For "" the
    // flag starts true and must become false even though the stream holds no lines.
    SparkleModule::CheckAtStart = !c.expected;
    QString text = QString::fromUtf8(c.text);
    QTextStream in(&text);
    SparkleModule::ReadCheckStartPrefs(in);
    EXPECT_EQ(SparkleModule::CheckAtStart, c.expected) << c.text;
  }
}

TEST_F(SparklePrefs, WritesTwoLinesThatReadBack) {
  for (bool value : {true, false}) {
    SparkleModule::CheckAtStart = value;
    QString text;
    QTextStream out(&text);
    SparkleModule::WriteCheckStartPrefs(out);
    // Flushing pushes the buffered text into the QString before it is compared.
    out.flush();
    EXPECT_EQ(text, value ? QStringLiteral("CheckAtStart\ntrue\n") : QStringLiteral("CheckAtStart\nfalse\n"));
    // Flipping the flag before reading back proves the value came from the written text and not
    // from what was left in the flag.
    SparkleModule::CheckAtStart = !value;
    QTextStream in(&text);
    SparkleModule::ReadCheckStartPrefs(in);
    EXPECT_EQ(SparkleModule::CheckAtStart, value);
  }
}

TEST_F(UpdateLayer, LoadsOnlyFromAFolderWhoseFeedIsHttps) {
  struct Case {
    const char* feedFile;  // nullptr: no file
    bool loads;
  };
  const Case cases[] = {
      {"https://www.velmarin.example/ordinata/appcast.xml\n", true},
      {"  https://127.0.0.1:8443/appcast.xml  \nsecond line ignored\n", true},
      {"http://www.velmarin.example/appcast.xml\n", false},
      {"file:///etc/passwd\n", false},
      {"https://\n", false},
      {"\nhttps://www.velmarin.example/appcast.xml\n", false},  // the address is the first line
      {"", false},
      {nullptr, false},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    if (c.feedFile) {
      QFile f(dir.filePath("feed-url"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.feedFile);
    }
    EXPECT_EQ(SUUpdater::LoadFramework(dir.path()), c.loads) << (c.feedFile ? c.feedFile : "no file");
    // Cases run in order in one process. After the second case loads, the failing http case must
    // still leave loadedFeed empty, so a failed load clears the earlier feed.
    EXPECT_EQ(SUUpdater::loadedFeed().isEmpty(), !c.loads);
  }
  EXPECT_FALSE(SUUpdater::LoadFramework("/nonexistent/Sparkle.framework"));
  // The build puts the folder with its https feed beside the programs.
  const QString built = QDir(QCoreApplication::applicationDirPath()).filePath("Sparkle.framework");
  EXPECT_TRUE(SUUpdater::LoadFramework(built));
  // Checking the scheme confirms the loaded address itself, not only the return value.
  EXPECT_EQ(SUUpdater::loadedFeed().scheme(), "https");
}

TEST_F(Sparkle, StartUpPathsFollowTheFrameworkFolder) {
  struct Case {
    const char* feedFile;  // nullptr: no folder at all
    QString message;       // empty: none
    bool loaded;
  };
  // Three distinct failures: no folder gives "Nil folder item", and a folder whose feed is empty
  // or http gives the init-failure text. The https case loads without any message, and with
  // CheckAtStart false for it, no check is started.
  const Case cases[] = {
      {nullptr, "Nil folder item", false},
      {"", "Failed to initialize Sparkle", false},
      {"http://www.velmarin.example/appcast.xml\n", "Failed to initialize Sparkle", false},
      {"https://127.0.0.1:9/appcast.xml\n", "", true},
  };
  for (const Case& c : cases) {
    QTemporaryDir program;
    if (c.feedFile) {
      QDir(program.path()).mkdir("Sparkle.framework");
      QFile f(program.filePath("Sparkle.framework/feed-url"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.feedFile);
    }
    fake.paths->executable = program.path();
    fake.messages->shown.clear();
    // Each case starts unloaded, so gSparkleOn and Sparkle reflect only this InitSparkle call.
    SparkleModule::gSparkleOn = false;
    SparkleModule::Sparkle.reset();
    SparkleModule::CheckAtStart = !c.loaded;  // a failed start never shows the hint
    // Showing the command first lets the last expectation prove that InitSparkle leaves it visible
    // even when loading fails.
    MenuCheckUpdate()->setVisible(true);
    SparkleModule::InitSparkle();
    EXPECT_EQ(fake.messages->texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message})
        << (c.feedFile ? c.feedFile : "no folder");
    EXPECT_EQ(SparkleModule::gSparkleOn, c.loaded);
    EXPECT_EQ(SparkleModule::Sparkle != nullptr, c.loaded);
    EXPECT_TRUE(MenuCheckUpdate()->isVisible());  // the command stays to report the failure
  }
}

TEST_F(Sparkle, StartUpWithoutCheckShowsNothingAndShowsTheCommand) {
  // The command is hidden before start, so InitSparkle must show it. With CheckAtStart false after
  // the reset, no hint or box appears.
  MenuCheckUpdate()->setVisible(false);
  SparkleModule::InitSparkle();
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_TRUE(SparkleModule::gSparkleOn);
  EXPECT_TRUE(SparkleModule::Sparkle != nullptr);
  EXPECT_TRUE(MenuCheckUpdate()->isVisible());
}

TEST_F(Sparkle, CheckAtStartShowsTheHintThenChecksTheFeedBesideTheProgram) {
  // The feed offers nothing newer than the program, so the check must end with no update found.
  serveFeedBesideTheProgram(Appcast({{"0.5", "0.5"}, {"1.0.0.0", "1.0"}}));
  SparkleModule::CheckAtStart = true;
  fake.network->isConnected = false;  // the check at start does not ask
  SparkleModule::InitSparkle();
  // The hint is already shown when InitSparkle returns, before any answer from the network.
  ASSERT_EQ(fake.messages->texts(), QStringList{SparkleModule::StrWarningForUpdate});
  ASSERT_TRUE(SparkleModule::Sparkle);
  // Connecting the spy after InitSparkle still catches the end, because the check's network reply
  // is handled only while wait runs the event loop.
  QSignalSpy done(SparkleModule::Sparkle.get(), &SUUpdater::checkFinished);
  ASSERT_TRUE(done.wait(20000));
  EXPECT_EQ(server.requested, QStringList{"/appcast.xml"});
  EXPECT_EQ(fake.log->lines, QStringList({"didFinishLoadingAppcast", "updaterDidNotFindUpdate"}));
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  // Our version as the window title shows it, without the build number.
  EXPECT_EQ(SUUpdater::programShortVersion().count('.'), 2);
  // programVersion is programShortVersion followed by a further dotted part, and the up-to-date
  // box uses only the short form.
  EXPECT_TRUE(SUUpdater::programVersion().startsWith(SUUpdater::programShortVersion() + "."));
  EXPECT_EQ(fake.messages->shown[1].text,
            "You are up to date: version " + SUUpdater::programShortVersion() +
                " is the newest version available.");
}

TEST_F(Sparkle, TheUpdateCommandFindsANewerVersionAndOpensItsPage) {
  serveFeedBesideTheProgram(Appcast({{"1.0.0.0", "1.0"}, {"1.2.0", "1.2"}}));
  SparkleModule::InitSparkle();
  // With CheckAtStart false after the reset, start-up shows nothing.
  EXPECT_TRUE(fake.messages->shown.empty());
  fake.network->isConnected = true;
  // One queued yes answers the offer box, so the release page of 1.2.0 goes to the fake opener.
  fake.messages->offerAnswers = {true};
  SparkleModule::VerifieMiseAJour();
  QSignalSpy done(SparkleModule::Sparkle.get(), &SUUpdater::checkFinished);
  ASSERT_TRUE(done.wait(20000));
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_EQ(fake.messages->shown[0].text, SparkleModule::StrWarningForUpdate);
  EXPECT_EQ(fake.messages->shown[1].text, "A newer version 1.2 exists.");
  EXPECT_EQ(fake.opener->openedUrls, QStringList{"https://www.velmarin.example/ordinata/1.2.0.html"});
  EXPECT_EQ(fake.log->lines, QStringList({"didFinishLoadingAppcast", "didFindValidUpdate",
                                          "Title: Ordinata 1.2", "Version: 1.2",
                                          "DSA Signature: MC0CFQ1.2.0="}));
}

TEST_F(Sparkle, TheUpdateCommandDuringACheckSaysItIsUnderWay) {
  ASSERT_TRUE(server.ready());
  server.answer("/appcast.xml", {200, {}, {}, true});  // never answers
  writeFramework(program, server.url("/appcast.xml"));
  // Langage 2 selects the German texts, which is why the under-way message below is checked in
  // German.
  RovezBasic::Langage = 2;
  SparkleModule::SetLangageSparkle();
  SparkleModule::InitSparkle();
  fake.network->isConnected = true;
  SparkleModule::VerifieMiseAJour();
  // checking() is already true when the command returns, before any turn of the event loop.
  ASSERT_TRUE(SparkleModule::Sparkle->checking());
  SparkleModule::VerifieMiseAJour();
  // The hint once, for the check that started; then what the second command found.
  EXPECT_EQ(fake.messages->texts(), QStringList({SparkleModule::StrWarningForUpdate,
                                                 "Eine Suche nach Updates läuft bereits."}));
  // The one check's request reaches the server; the second command asked for none.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requested.isEmpty(); }, 5000));
  EXPECT_EQ(server.requested, QStringList{"/appcast.xml"});
  // The server never answers, so the first check is still running at the end of the test.
  EXPECT_TRUE(SparkleModule::Sparkle->checking());
}

TEST_F(Sparkle, ACheckWithoutNetworkSaysSoAndNothingElse) {
  fake.network->isConnected = false;
  SparkleModule::InitSparkle();
  // Without a network the command stops before the hint, so only the not-connected box appears.
  SparkleModule::VerifieMiseAJour();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].text,
            QStringLiteral("You are not connected to a network.\nYou cannot check for update..."));
}

TEST_F(Sparkle, ACheckWhenTheLayerDidNotLoadReportsTheFailure) {
  fake.network->isConnected = true;
  // InitSparkle is not called here. With gSparkleOn false, the command shows the hint and then
  // reports the failed start instead of checking.
  SparkleModule::gSparkleOn = false;
  SparkleModule::VerifieMiseAJour();
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_EQ(fake.messages->shown[0].text, SparkleModule::StrWarningForUpdate);
  EXPECT_EQ(fake.messages->shown[1].text, QStringLiteral("Failed to initialize Sparkle"));
}

TEST_F(Sparkle, TextsFollowTheLanguageAndAnOtherIndexKeepsThem) {
  RovezBasic::Langage = 1;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(MenuCheckUpdate()->text(), QStringLiteral("Vérifier les mises à jour"));
  EXPECT_EQ(PrefsDlg().CBUpdAtStart->text(), QStringLiteral("Vérifier les mises à jour au démarrage"));
  EXPECT_EQ(SparkleModule::StrNotWebConnected,
            QStringLiteral("Vous n'êtes pas connectés à un réseau.\nVous ne pouvez vérifier les mises à jour..."));
  // An index with no texts of its own keeps the last language's texts, here the French ones.
  RovezBasic::Langage = 3;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(MenuCheckUpdate()->text(), QStringLiteral("Vérifier les mises à jour"));
  EXPECT_EQ(SparkleModule::StrOr, QStringLiteral(" ou "));
  // Index 2 switches to the German texts.
  RovezBasic::Langage = 2;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(SparkleModule::StrSparkleInitError, QStringLiteral("Fehler bei der Initialisierung von Sparkle"));
}
