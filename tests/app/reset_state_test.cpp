/*
 * Checks that each module's ResetState puts its global variables back to their values at program
 * load. Namespace-scope constants take a snapshot of every module as "name=value" lists before any
 * case runs. The main case then changes every listed variable, checks that each entry now differs
 * from the snapshot, calls the module's reset and compares the entries again, index by index. A
 * second case checks that app::ResetState rebuilds the menu bar only when no main window owns it.
 */
#include "app/App.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "calc/PointsExtrema.h"
#include "mainwindow/MW.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/AutoLangModule.h"
#include "ui/MainMenuBar.h"
#include "ui/MenuDispatch.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "update/SparkleModule.h"

#include <QAction>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace {

// Seventeen significant digits are enough to tell any two distinct doubles apart, so a changed
// number always gives a changed entry.
QString num(double v) { return QString::number(v, 'g', 17); }

// A module's state as one "name=value" entry per variable, so that a case can tell which one it
// failed to change or to put back.
class State {
public:
  // Entries are kept in call order; the comparisons go index by index, so each state function must
  // always record its variables in the same order.
  State& operator()(const char* name, const QString& value) {
    entries_ << QString::fromLatin1(name) + '=' + value;
    return *this;
  }
  State& operator()(const char* name, double value) { return (*this)(name, num(value)); }
  const QStringList& entries() const { return entries_; }

private:
  QStringList entries_;
};

// Every variable of Calc; a few of each other module, among them every kind the modules hold
// and start values that are not zero or empty.
QStringList calcState() {
  using namespace Calc;
  State s;
  // A point list is recorded as its size and last value only; an empty list records 0 as its last
  // value.
  s("Absc", num(Absc.size()) + ':' + num(Absc.empty() ? 0.0 : Absc.back()));
  s("Ord", num(Ord.size()) + ':' + num(Ord.empty() ? 0.0 : Ord.back()));
  s("AbsMin", AbsMin);
  s("AbsMax", AbsMax);
  s("OrdMin", OrdMin);
  s("OrdMax", OrdMax);
  s("HaveFiniteExtrema", HaveFiniteExtrema);
  // The counter is cast so it can go through the double overload.
  s("PointsRevision", static_cast<double>(PointsRevision));
  s("Xmin", Xmin);
  s("Xmax", Xmax);
  s("Ymin", Ymin);
  s("Ymax", Ymax);
  s("AutoMargin", AutoMargin);
  s("AutoMarginValue", AutoMarginValue);
  s("TicSize", TicSize);
  s("VaxisX", VaxisX);
  s("HaxisY", HaxisY);
  s("NbrPt", NbrPt);
  s("CurrentFileAbsolutePath", CurrentFileAbsolutePath);
  s("CurrentFileName", CurrentFileName);
  // The table holds pointers, so each text is read as it stands when calcState runs, not when the
  // table was built.
  const std::pair<const char*, const QString*> texts[] = {
      {"STFormText", &STFormText},
      {"STInvFormText", &STInvFormText},
      {"StrNbrOfPoints", &StrNbrOfPoints},
      {"StrInitialValue", &StrInitialValue},
      {"StrGraph", &StrGraph},
      {"StrArg", &StrArg},
      {"StrStrokeThickness", &StrStrokeThickness},
      {"StrAxisThickness", &StrAxisThickness},
      {"StrPaperColor", &StrPaperColor},
      {"StrStrokeColor", &StrStrokeColor},
      {"StrAxisColor", &StrAxisColor},
      {"StrCrop", &StrCrop},
      {"StrScreenXmin", &StrScreenXmin},
      {"StrScreenXmax", &StrScreenXmax},
      {"StrScreenYmin", &StrScreenYmin},
      {"StrScreenYmax", &StrScreenYmax},
      {"StrMarginAuto", &StrMarginAuto},
      {"StrMarginManu", &StrMarginManu},
      {"StrMarginPercent", &StrMarginPercent},
      {"StrErrorX", &StrErrorX},
      {"StrErrorY", &StrErrorY},
      {"StrInvalidExtrema", &StrInvalidExtrema},
      {"StrErrorAtLine", &StrErrorAtLine},
      {"StrRuntimeError", &StrRuntimeError},
      {"StrPlotButton", &StrPlotButton},
      {"StrUntitled", &StrUntitled},
      {"StrSaveLocation", &StrSaveLocation},
      {"StrSaveAction", &StrSaveAction},
      {"StrNotOrdinata", &StrNotOrdinata},
      {"StrTooNewDataVersion1", &StrTooNewDataVersion1},
      {"StrTooNewDataVersion2", &StrTooNewDataVersion2},
      {"StrXminXmaxError", &StrXminXmaxError},
      {"StrFontSize", &StrFontSize},
      {"StrMantisseSize", &StrMantisseSize},
      {"StrStrokeParameters", &StrStrokeParameters},
  };
  for (const auto& [name, text] : texts) s(name, *text);
  return s.entries();
}
QStringList rovezState() {
  using namespace RovezBasic;
  State s;
  s("Langage", Langage);
  s("PBHeight", PBHeight);
  s("MWTop", MWTop);
  s("StrOk", StrOk);
  s("StrCancel", StrCancel);
  s("Warning", Warning);
  return s.entries();
}
QStringList autoLangState() {
  using namespace AutoLangModule;
  State s;
  s("Automatic", Automatic);
  s("AutoLangage", AutoLangage);
  return s.entries();
}
QStringList recentState() {
  using namespace OpenRecentModule_200;
  State s;
  s("FilePathName", FilePathName.join(','));
  s("FileSurName", FileSurName.join(','));
  s("NbrRecents", NbrRecents);
  s("IndexDefaultRecent", IndexDefaultRecent);
  s("Swapped", Swapped);
  return s.entries();
}
QStringList sparkleState() {
  using namespace SparkleModule;
  State s;
  s("CheckAtStart", CheckAtStart);
  s("gSparkleOn", gSparkleOn);
  s("AfficheSiUpToDate", AfficheSiUpToDate);
  // Only whether an updater exists is recorded, not what it holds.
  s("Sparkle", Sparkle ? QStringLiteral("updater") : QStringLiteral("none"));
  s("StrOr", StrOr);
  return s.entries();
}
QStringList appState() {
  // A file type is recorded by its extension, or as "none" when the accessor returns null.
  const auto made = [](const FileType* t) { return t ? t->extension : QStringLiteral("none"); };
  State s;
  s("MenuSave handler", HasMenuHandler(QStringLiteral("MenuSave")));
  s("document type", made(MyCalcFiles::Bin()));
  s("table type", made(Table::Text()));
  s("picture type", made(MyPict::jpg()));
  return s.entries();
}

// The modules as the program has them when it is loaded, before any case runs.
const QStringList kCalcAtLoad = calcState();
const QStringList kRovezAtLoad = rovezState();
const QStringList kAutoLangAtLoad = autoLangState();
const QStringList kRecentAtLoad = recentState();
const QStringList kSparkleAtLoad = sparkleState();
const QStringList kAppAtLoad = appState();

using ModuleResets = support::FreshProgram;

TEST_F(ModuleResets, EachModuleComesBackToItsStateAtLoad) {
  struct Case {
    const char* module;
    // A reference to one of the snapshots taken at load.
    const QStringList& atLoad;
    std::function<QStringList()> state;
    std::function<void()> change;
    std::function<void()> reset;
  };
  const Case cases[] = {
      {"Calc", kCalcAtLoad, calcState,
       [] {
         // Every text through the language routine, the points through their writers.
         const std::int32_t language = RovezBasic::Langage;
         RovezBasic::Langage = 1;
         Calc::SetCalcLangage();
         RovezBasic::Langage = language;
         // After these calls Absc records "2:3" and Ord records "2:-4", where the snapshot
         // recorded the load-time lists.
         calc::BeginPoints();
         calc::AppendPoint(1.0, 2.0);
         calc::AppendPoint(3.0, -4.0);
         Calc::Xmin = -1.0;
         Calc::Xmax = 1.0;
         Calc::Ymin = -3.0;
         Calc::Ymax = 3.0;
         Calc::AutoMargin = false;
         Calc::AutoMarginValue = 40;
         Calc::TicSize = 3;
         Calc::VaxisX = 12;
         Calc::HaxisY = 34;
         Calc::NbrPt = 77;
         Calc::CurrentFileAbsolutePath = QStringLiteral("/d/a.oRd");
         Calc::CurrentFileName = QStringLiteral("a.oRd");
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
         // Gives Sparkle an updater, so its entry reads "updater" instead of "none".
         SparkleModule::Sparkle = std::make_unique<TSUUpdater>();
         SparkleModule::StrOr = QStringLiteral(" ou ");
       },
       SparkleModule::ResetState},
      {"app", kAppAtLoad, appState,
       [] {
         // Registers a MenuSave handler and builds the file types; the case expects both to differ
         // from their state at load.
         AddMenuHandler(QStringLiteral("MenuSave"), [] { return true; });
         _InitFileTypes();
       },
       app::ResetState},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    c.change();
    const QStringList changed = c.state();
    // The change must keep the list the same length, or the entry-by-entry comparisons would pair
    // the wrong names.
    ASSERT_EQ(changed.size(), c.atLoad.size());
    for (qsizetype k = 0; k < changed.size(); ++k)
      EXPECT_NE(changed[k], c.atLoad[k]);  // else the case proves nothing for that variable
    c.reset();
    const QStringList reset = c.state();
    ASSERT_EQ(reset.size(), c.atLoad.size());
    for (qsizetype k = 0; k < reset.size(); ++k) EXPECT_EQ(reset[k], c.atLoad[k]);
  }
}

// A bar no window owns would carry its captions and marks into the next case; the main
// window's own bar goes with the window.
TEST_F(ModuleResets, TheAppDropsOnlyAMenuBarThatNoWindowOwns) {
  // A fake platform is installed for the length of this case.
  fakes::Platform fake;
  const QString built = MenuSave()->text();
  MenuSave()->setText(QStringLiteral("Sauver"));
  // No window owns the bar yet, so the reset drops it and the next MenuSave() comes from a bar
  // rebuilt with its original caption.
  app::ResetState();
  EXPECT_EQ(MenuSave()->text(), built);

  // Once the application object exists, the main window owns the bar: the reset keeps that same
  // bar, and the changed caption stays.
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
