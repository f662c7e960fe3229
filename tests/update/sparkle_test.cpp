#include "app/App.h"
#include "app/MainMenuBar.h"
#include "support/FakePlatform.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"

#include <QCheckBox>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

struct Sparkle : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  void SetUp() override {
    MainMenuBar();
    RovezBasic::Langage = 0;
    SparkleModule::SetLangageSparkle();
    SparkleModule::CheckAtStart = false;
    SparkleModule::gSparkleOn = false;
    SparkleModule::Sparkle.reset();
  }
  void TearDown() override {
    SparkleModule::CheckAtStart = false;
    SparkleModule::gSparkleOn = false;
    SparkleModule::Sparkle.reset();
    RovezBasic::Langage = 0;
  }
};

}  // namespace

TEST(SparklePrefs, ReadsTheSecondLineWithTheProgramsComparison) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"CheckAtStart\ntrue\n", true},  {"CheckAtStart\nTRUE\n", true},
      {"Misspelt\ntrue\n", true},      {"CheckAtStart\nfalse\n", false},
      {"CheckAtStart\n\n", false},     {"CheckAtStart\n", false},
      {"CheckAtStart\ntrue \n", false}, {"", false},
  };
  for (const Case& c : cases) {
    SparkleModule::CheckAtStart = !c.expected;
    QString text = QString::fromUtf8(c.text);
    QTextStream in(&text);
    SparkleModule::ReadCheckStartPrefs(in);
    EXPECT_EQ(SparkleModule::CheckAtStart, c.expected) << c.text;
  }
}

TEST(SparklePrefs, WritesTwoLinesThatReadBack) {
  for (bool value : {true, false}) {
    SparkleModule::CheckAtStart = value;
    QString text;
    QTextStream out(&text);
    SparkleModule::WriteCheckStartPrefs(out);
    out.flush();
    EXPECT_EQ(text, value ? QStringLiteral("CheckAtStart\ntrue\n") : QStringLiteral("CheckAtStart\nfalse\n"));
    SparkleModule::CheckAtStart = !value;
    QTextStream in(&text);
    SparkleModule::ReadCheckStartPrefs(in);
    EXPECT_EQ(SparkleModule::CheckAtStart, value);
  }
  SparkleModule::CheckAtStart = false;
}

TEST(UpdateLayer, LoadsOnlyFromAnHttpsFeed) {
  EXPECT_TRUE(TSUUpdater::LoadFramework("https://www.velmarin.example/ordinata/appcast.xml"));
  EXPECT_FALSE(TSUUpdater::LoadFramework("http://www.velmarin.example/appcast.xml"));
  EXPECT_FALSE(TSUUpdater::LoadFramework("file:///etc/passwd"));
  EXPECT_FALSE(TSUUpdater::LoadFramework(""));
  EXPECT_FALSE(TSUUpdater::LoadFramework("https://"));
  // The build's own feed loads, so start-up shows no failure box.
  EXPECT_TRUE(TSUUpdater::LoadFramework(TSUUpdater::configuredFeed()));
}

TEST_F(Sparkle, StartUpWithoutCheckShowsNothingAndShowsTheCommand) {
  MenuCheckUpdate()->setVisible(false);
  SparkleModule::InitSparkle();
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_TRUE(SparkleModule::gSparkleOn);
  EXPECT_TRUE(SparkleModule::Sparkle != nullptr);
  EXPECT_TRUE(MenuCheckUpdate()->isVisible());
}

TEST_F(Sparkle, CheckAtStartShowsTheHintThenSaysTheCheckIsNotAvailable) {
  SparkleModule::CheckAtStart = true;
  SparkleModule::InitSparkle();
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_EQ(fake.messages->shown[0].text, SparkleModule::StrWarningForUpdate);
  EXPECT_TRUE(fake.messages->shown[1].text.contains(QStringLiteral("not available")));
  EXPECT_TRUE(SparkleModule::gSparkleOn);
}

TEST_F(Sparkle, ACheckWithoutNetworkSaysSoAndNothingElse) {
  fake.network->isConnected = false;
  SparkleModule::InitSparkle();
  SparkleModule::VerifieMiseAJour();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].text,
            QStringLiteral("You are not connected to a network.\nYou cannot check for update..."));
}

TEST_F(Sparkle, ACheckWhenTheLayerDidNotLoadReportsTheFailure) {
  fake.network->isConnected = true;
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
  RovezBasic::Langage = 3;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(MenuCheckUpdate()->text(), QStringLiteral("Vérifier les mises à jour"));
  EXPECT_EQ(SparkleModule::StrOr, QStringLiteral(" ou "));
  RovezBasic::Langage = 2;
  SparkleModule::SetLangageSparkle();
  EXPECT_EQ(SparkleModule::StrSparkleInitError, QStringLiteral("Fehler bei der Initialisierung von Sparkle"));
}
