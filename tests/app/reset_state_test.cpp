#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/MenuDispatch.h"
#include "calc/Calc.h"
#include "mainwindow/MW.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/AutoLangModule.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString num(double v) { return QString::number(v, 'g', 17); }

// A few variables of each module, among them every kind the modules hold and start values that
// are not zero or empty.
QString calcState() {
  return QStringList{num(Calc::Absc.size()), num(Calc::AbsMax), num(Calc::Ymin),
                     num(Calc::AutoMargin), num(Calc::AutoMarginValue), num(Calc::TicSize),
                     num(Calc::NbrPt), Calc::CurrentFileName, Calc::StrUntitled}
      .join('|');
}
QString rovezState() {
  return QStringList{num(RovezBasic::Langage), num(RovezBasic::PBHeight), num(RovezBasic::MWTop),
                     RovezBasic::StrOk, RovezBasic::StrCancel, RovezBasic::Warning}
      .join('|');
}
QString autoLangState() {
  return num(AutoLangModule::Automatic) + '|' + num(AutoLangModule::AutoLangage);
}
QString recentState() {
  using namespace OpenRecentModule_200;
  return QStringList{FilePathName.join(','), FileSurName.join(','), num(NbrRecents),
                     num(IndexDefaultRecent), num(Swapped)}
      .join('|');
}
QString sparkleState() {
  using namespace SparkleModule;
  return QStringList{num(CheckAtStart), num(gSparkleOn), num(AfficheSiUpToDate),
                     Sparkle ? QStringLiteral("updater") : QStringLiteral("none"), StrOr}
      .join('|');
}
QString appState() { return num(HasMenuHandler(QStringLiteral("MenuSave"))); }

// The modules as the program has them when it is loaded, before any case runs.
const QString kCalcAtLoad = calcState();
const QString kRovezAtLoad = rovezState();
const QString kAutoLangAtLoad = autoLangState();
const QString kRecentAtLoad = recentState();
const QString kSparkleAtLoad = sparkleState();
const QString kAppAtLoad = appState();

using ModuleResets = support::FreshProgram;

TEST_F(ModuleResets, EachModuleComesBackToItsStateAtLoad) {
  struct Case {
    const char* module;
    const QString& atLoad;
    std::function<QString()> state;
    std::function<void()> change;
    std::function<void()> reset;
  };
  const Case cases[] = {
      {"Calc", kCalcAtLoad, calcState,
       [] {
         Calc::Absc = {1.0, 2.0};
         Calc::AbsMax = 9.5;
         Calc::Ymin = -3.0;
         Calc::AutoMargin = false;
         Calc::AutoMarginValue = 40;
         Calc::TicSize = 3;
         Calc::NbrPt = 77;
         Calc::CurrentFileName = QStringLiteral("a.oRd");
         Calc::StrUntitled = QStringLiteral("Sans_titre");
       },
       Calc::ResetState},
      {"RovezBasic", kRovezAtLoad, rovezState,
       [] {
         RovezBasic::Langage = 2;
         RovezBasic::PBHeight = 31;
         RovezBasic::MWTop = 140;
         RovezBasic::StrOk = QStringLiteral("OK");
         RovezBasic::StrCancel = QStringLiteral("Abbrechen");
         RovezBasic::Warning = QStringLiteral("Achtung !");
       },
       RovezBasic::ResetState},
      {"AutoLangModule", kAutoLangAtLoad, autoLangState,
       [] {
         AutoLangModule::Automatic = true;
         AutoLangModule::AutoLangage = 1;
       },
       AutoLangModule::ResetState},
      {"OpenRecentModule_200", kRecentAtLoad, recentState,
       [] {
         OpenRecentModule_200::FilePathName = {QStringLiteral("/d/a.oRd")};
         OpenRecentModule_200::FileSurName = {QStringLiteral("d/a.oRd")};
         OpenRecentModule_200::NbrRecents = 1;
         OpenRecentModule_200::IndexDefaultRecent = 0;
         OpenRecentModule_200::Swapped = true;
       },
       OpenRecentModule_200::ResetState},
      {"SparkleModule", kSparkleAtLoad, sparkleState,
       [] {
         SparkleModule::CheckAtStart = true;
         SparkleModule::gSparkleOn = true;
         SparkleModule::AfficheSiUpToDate = true;
         SparkleModule::Sparkle = std::make_unique<TSUUpdater>();
         SparkleModule::StrOr = QStringLiteral(" ou ");
       },
       SparkleModule::ResetState},
      {"app", kAppAtLoad, appState,
       [] { AddMenuHandler(QStringLiteral("MenuSave"), [] { return true; }); }, app::ResetState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    c.change();
    ASSERT_NE(c.state(), c.atLoad);  // else the case proves nothing
    c.reset();
    EXPECT_EQ(c.state(), c.atLoad);
  }
}

// A bar no window owns would carry its captions and marks into the next case; the main
// window's own bar goes with the window.
TEST_F(ModuleResets, TheAppDropsOnlyAMenuBarThatNoWindowOwns) {
  fakes::Platform fake;
  const QString built = MenuSave()->text();
  MenuSave()->setText(QStringLiteral("Sauver"));
  app::ResetState();
  EXPECT_EQ(MenuSave()->text(), built);

  TApp application;
  TMW& mw = MW();
  TMainMenuBar* owned = &MainMenuBar();
  ASSERT_EQ(mw.menuWidget(), owned);
  MenuSave()->setText(QStringLiteral("Sauver"));
  app::ResetState();
  EXPECT_EQ(mw.menuWidget(), owned);
  EXPECT_EQ(MenuSave()->text(), QStringLiteral("Sauver"));
  support::ResetProgramState();  // the window goes before the application object
}

}  // namespace
