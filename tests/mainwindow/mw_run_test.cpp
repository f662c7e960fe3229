/*
 * Runs the main window's plot command, DoComputeGraph, on the fixture's fresh window and checks
 * what each run leaves behind. This covers the points table model, the shared Calc arrays and
 * extrema, the graph window, and the boxes and beeps recorded by the fake platform. Cases cover
 * refused intervals, empty and blank functions, compile and run-time errors, very long text,
 * cancelling, rows arriving during a long run, a nested run, printed lines, the inverse mode and
 * the decimals setting. A run reads the interval, the point count and the function from the
 * window's fields, so each test sets those before calling DoComputeGraph.
 */
#include "mw_fixture.h"

#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "app/DocumentState.h"
#include "graph/WGraph.h"
#include "mainwindow/MWScriptHost.h"
#include "mainwindow/PointsTableView.h"
#include "platform/BoundedText.h"
#include "text/Format.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>

#include <cmath>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cmath>

namespace {

using RunTest = MWFixture;

// Recomputes the window's default function in C++ so the expected cells do not depend on the
// script engine.
double defaultF(double x) { return std::sin(x) + 0.2 * std::cos(4 * x) + 0.1 * std::sin(7 * x + 1); }

// The fixture's MantissaSize of 5 gives five decimals, for example -5.00000e+0.
std::string fmt(double v) { return text::Format(v, "+#.00000e"); }

// The default interval -5 to 5 with 100 steps gives a step of 0.1 and 101 rows. Row 100 is -5 +
// 0.1 * 100 = +5. EFArg records the same bounds and count.
TEST_F(RunTest, DefaultFunctionFillsTheTableAndShowsTheGraph) {
  mw->DoComputeGraph();

  const PointsTableModel& table = mw->points();
  ASSERT_EQ(table.rowCount(), 101);
  EXPECT_EQ(table.stagedRowCount(), 0);
  EXPECT_EQ(table.cellText(0, 0), QStringLiteral("-5.00000e+0"));
  EXPECT_EQ(table.cellText(0, 1).toStdString(), fmt(defaultF(-5.0)));
  EXPECT_EQ(table.cellText(100, 0), QStringLiteral("+5.00000e+0"));
  EXPECT_EQ(table.cellText(100, 1).toStdString(), fmt(defaultF(-5.0 + 0.1 * 100)));
  EXPECT_EQ(table.heading(0), QStringLiteral("x"));
  // The second heading is the short title: the function text cut and ended with "...".
  EXPECT_EQ(table.heading(1), QStringLiteral("sin(x) + 0.2*cos(4*x) +..."));

  ASSERT_EQ(Calc::Absc.size(), 101u);
  ASSERT_EQ(Calc::Ord.size(), 101u);
  for (int i = 0; i < 101; ++i) {
    // Each value cell is tagged by its sign, and this tag drives the colouring checked in the next
    // test.
    EXPECT_EQ(table.cellTag(i, 1), Calc::Ord[i] < 0 ? QStringLiteral("-") : QStringLiteral("+")) << i;
  }
  EXPECT_EQ(Calc::AbsMin, -5.0);
  EXPECT_EQ(Calc::AbsMax, 5.0);
  EXPECT_EQ(Calc::OrdMin, *std::min_element(Calc::Ord.begin(), Calc::Ord.end()));
  EXPECT_EQ(Calc::OrdMax, *std::max_element(Calc::Ord.begin(), Calc::Ord.end()));
  EXPECT_LT(Calc::OrdMin, 0.0);
  EXPECT_GT(Calc::OrdMax, 0.0);
  EXPECT_EQ(Calc::NbrPt, 0);  // "start" set it back
  EXPECT_DOUBLE_EQ(mw->dx, 0.1);

  EXPECT_TRUE(WGraph().isVisible());
  EXPECT_EQ(WGraph().windowTitle(),
            QStringLiteral("Graph of sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"));
  EXPECT_EQ(mw->EFArg, QStringLiteral("-5.00000;+5.00000;100"));
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_FALSE(mw->isRunning());
}

// Value cells are red below zero and blue otherwise, while x cells stay black and centred. The
// default function has both signs, so both branches are exercised.
TEST_F(RunTest, TheViewPaintsNegativeValuesRedAndCentresTheCells) {
  mw->DoComputeGraph();
  const QAbstractItemModel& model = mw->points();
  int red = 0, blue = 0;
  for (int i = 0; i < model.rowCount(); ++i) {
    const QColor c = model.data(model.index(i, 1), Qt::ForegroundRole).value<QColor>();
    (Calc::Ord[i] < 0 ? red : blue) += 1;
    EXPECT_EQ(c, Calc::Ord[i] < 0 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF)) << i;
    EXPECT_EQ(model.data(model.index(i, 0), Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_EQ(model.data(model.index(i, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter,
              Qt::AlignHCenter);
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
}

// The second run with 10 steps replaces the table rather than adding to it, so there are 11 rows
// and the last x is still +5.
TEST_F(RunTest, TwoRunsKeepOnlyTheSecondRows) {
  mw->DoComputeGraph();
  mw->CombiEditNumStd1->SetValue(std::int32_t{10});
  mw->DoComputeGraph();
  EXPECT_EQ(mw->tableRowCount(), 11);
  EXPECT_EQ(Calc::Absc.size(), 11u);
  EXPECT_EQ(mw->points().cellText(10, 0), QStringLiteral("+5.00000e+0"));
}

// An empty function is caught before the interval is read. The run only beeps, shows no box and
// leaves the earlier 101 rows.
TEST_F(RunTest, EmptyFunctionOnlyBeeps) {
  mw->DoComputeGraph();
  const QString title = mw->windowTitle();
  mw->EFFonction->setPlainText(QString());
  mw->CEditNumXmin->EF()->setText(QStringLiteral("9"));  // would be refused: never looked at
  // Putting the title back before the run lets an unchanged title afterwards show that nothing was
  // refreshed.
  mw->setWindowTitle(title);
  const int before = fake.sound->beeps;
  mw->DoComputeGraph();
  EXPECT_EQ(fake.sound->beeps, before + 1);
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_EQ(mw->tableRowCount(), 101);
  EXPECT_EQ(mw->windowTitle(), title);  // menus not refreshed
}

// Unlike an empty text, blanks go to the engine. There is no beep, and the engine's own error
// appears instead.
TEST_F(RunTest, BlanksAreAFunctionText) {
  mw->EFFonction->setPlainText(QStringLiteral("  "));
  const int before = fake.sound->beeps;
  mw->DoComputeGraph();
  EXPECT_EQ(fake.sound->beeps, before);
  EXPECT_EQ(fake.messages->shown.size(), 1u);  // the engine's complaint about "D =   "
}

struct Refusal {
  const char* xmin;
  const char* xmax;
  int points;
};

class RefusedStep : public MWFixture, public ::testing::WithParamInterface<Refusal> {};

// Each case makes the step dx = (Xmax - Xmin) / points refused. 5 to 5 gives 0, 5 to -5 gives
// -0.1, and 0 to 1e-7 over 1000 gives 1e-10. The last two put 1e999 in a field, and the check on
// dx also counts a non-finite step as refused.
TEST_P(RefusedStep, ShowsTheIntervalErrorAndRunsNothing) {
  mw->DoComputeGraph();  // an earlier computation that must stay
  const Refusal c = GetParam();
  mw->CEditNumXmin->EF()->setText(QString::fromLatin1(c.xmin));
  mw->CEditNumXmax->EF()->setText(QString::fromLatin1(c.xmax));
  mw->CombiEditNumStd1->SetValue(std::int32_t{c.points});
  mw->EFFonction->setPlainText(QStringLiteral("x*x"));
  fake.messages->shown.clear();
  const std::uint64_t revision = Calc::PointsRevision;
  mw->DoComputeGraph();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].text, Calc::StrXminXmaxError);
  // PointsRevision counts changes to the shared points, so an unchanged value proves that no row
  // was written.
  EXPECT_EQ(Calc::PointsRevision, revision);  // the points shown are still the computed ones
  EXPECT_EQ(mw->tableRowCount(), 101);
  EXPECT_EQ(mw->TitreShort, QStringLiteral("sin(x) + 0.2*cos(4*x) +..."));
  EXPECT_EQ(mw->points().heading(1), QStringLiteral("sin(x) + 0.2*cos(4*x) +..."));
  EXPECT_EQ(Calc::NbrPt, c.points);  // written before the test
  EXPECT_FALSE(mw->dx >= 1e-9 && std::isfinite(mw->dx));
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedStep,
                         ::testing::Values(Refusal{"5", "5", 100}, Refusal{"5", "-5", 100},
                                           Refusal{"0", "1e-7", 1000},
                                           Refusal{"-5", "1e999", 100},
                                           Refusal{"1e999", "1e999", 100}));

// 1e-6 / 100 = 1e-8 lies above the 1e-9 floor that the refusal check tests against, so this
// interval is plotted.
TEST_F(RunTest, AStepJustAboveTheLimitRuns) {
  mw->CEditNumXmin->EF()->setText(QStringLiteral("0"));
  mw->CEditNumXmax->EF()->setText(QStringLiteral("1e-6"));
  mw->CombiEditNumStd1->SetValue(std::int32_t{100});  // step 1e-8
  mw->EFFonction->setPlainText(QStringLiteral("x"));
  mw->DoComputeGraph();
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_EQ(mw->tableRowCount(), 101);
}

struct EmptiedField {
  bool xmin;           // which interval field the user empties
  const char* typed;   // the value typed before emptying it
  const char* shown;   // what the field shows again at Plot
  double kept;         // the value the plot starts or ends at, and a save would write
};

class EmptiedIntervalField : public MWFixture, public ::testing::WithParamInterface<EmptiedField> {};

// Emptying a field does not change its kept value. At Plot, the field shows that value again, the
// plot starts or ends at it, and GatherDocument saves it. In the last case nothing was typed, so
// the kept value is still the default +5.
TEST_P(EmptiedIntervalField, ShowsItsKeptValueAgainAndThePlotUsesIt) {
  const EmptiedField c = GetParam();
  CEditNum* field = c.xmin ? mw->CEditNumXmin : mw->CEditNumXmax;
  field->EF()->setText(QString::fromLatin1(c.typed));
  field->EF()->setText(QString());
  app->SomeThingHasChanged = false;
  mw->EFFonction->setPlainText(QStringLiteral("x"));
  mw->DoComputeGraph();

  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_EQ(field->EF()->text(), QString::fromLatin1(c.shown));
  EXPECT_EQ(field->GetValue(), c.kept);
  ASSERT_EQ(mw->tableRowCount(), 101);
  EXPECT_EQ(c.xmin ? Calc::Absc.front() : Calc::Absc.back(), c.kept);
  // What a save would write agrees with the plot.
  const document::DocumentData doc = document::GatherDocument();
  EXPECT_EQ(c.xmin ? doc.XminField : doc.XmaxField, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Table, EmptiedIntervalField,
                         ::testing::Values(EmptiedField{true, "-2", "-2.00000", -2.0},
                                           EmptiedField{false, "3.5", "+3.50000", 3.5},
                                           EmptiedField{true, "0", "+.00000", 0.0},
                                           EmptiedField{false, "", "+5.00000", 5.0}));

struct ErrorCase {
  const char* function;
  bool compile;           // a compile error, else a run-time error
  const char* faultyLine;  // the line of the generated script the box shows
};

class ScriptErrorBox : public MWFixture, public ::testing::WithParamInterface<ErrorCase> {};

// Every box ends with ":" and a newline followed by the faulty line of the generated script.
// Run-time errors use the fixed "Runtime exception at line :" form, compile errors another. No
// graph is shown.
TEST_P(ScriptErrorBox, ShowsTheFaultyLine) {
  const ErrorCase c = GetParam();
  mw->EFFonction->setPlainText(QString::fromUtf8(c.function));
  mw->DoComputeGraph();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  const QString text = fake.messages->shown[0].text;
  EXPECT_TRUE(text.endsWith(QStringLiteral(":\n") + QString::fromUtf8(c.faultyLine)))
      << text.toStdString();
  if (!c.compile) {
    EXPECT_EQ(text, QStringLiteral("Runtime exception at line :\n") + QString::fromUtf8(c.faultyLine));
  } else {
    EXPECT_FALSE(text.startsWith(Calc::StrRuntimeError));
  }
  EXPECT_FALSE(WGraph().isVisible());
}

// A plain expression becomes the script line "D = " plus the text. In a text of several lines, the
// faulty line is shown as it stands, and a CRLF text shows its line without the carriage return.
// The last case divides by a zero integer at run time.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrorBox,
    ::testing::Values(
        ErrorCase{"sin(x", true, "D = sin(x"},
        ErrorCase{"x\nfoo bar baz", true, "foo bar baz"},
        ErrorCase{"Function F(x as double) as double\r\nDim a as double\r\na = x +* 2\r\n"
                  "Return a\r\nEnd Function",
                  true, "a = x +* 2"},
        ErrorCase{"Function F(x as double) as double\nDim k as Integer\nk = 0\nk = 7 \\ k\n"
                  "Return x\nEnd Function",
                  false, "k = 7 \\ k"}));

// A 3 MB function must still give a box with few, short lines.
TEST_F(RunTest, AHugeFaultyLineGivesABoxOfAFewShortLines) {
  // A document's function of one 3 MB line with a syntax error: the box gets the start of the
  // engine's message and of the faulty line, each cut with "…".
  const QString function = "x " + QString(3'000'000, u'y');
  mw->EFFonction->setPlainText(function);
  mw->DoComputeGraph();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  const QString shown = fake.messages->shown[0].text;
  const platform::DisplayLimits limits = platform::kMessageLimits;
  // Each shown line is at most lineLength characters plus a line break, so the whole box is
  // bounded by lines * (lineLength + 2).
  EXPECT_LE(shown.size(), limits.lines * (limits.lineLength + 2));
  const QStringList lines = shown.split(u'\n');
  ASSERT_EQ(lines.size(), 2) << shown.left(500).toStdString();
  // "D = x " is 6 characters, then lineLength - 7 y's follow, and the ellipsis brings the line to
  // exactly lineLength.
  EXPECT_EQ(lines[1], "D = x " + QString(limits.lineLength - 7, u'y') + QChar(platform::kEllipsis));
  EXPECT_EQ(mw->EFFonction->toPlainText(), function);  // the editor keeps every character
}

// TitreFull keeps the whole 3 MB comment. Only the graph window's title is cut to
// kTitleLimits.lineLength, and the inverse mode's title is cut the same way.
TEST_F(RunTest, AHugeFirstLineTitlesTheGraphWithItsStart) {
  const QString comment(3'000'000, u'a');
  mw->EFFonction->setPlainText("Function F(x as double) as double ' " + comment +
                               "\nReturn x\nEnd Function");
  mw->DoComputeGraph();
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_TRUE(mw->TitreFull.endsWith(comment));  // the title itself stays whole
  const QString start = QStringLiteral("Graph of Function F(x as double) as double ' aaa");
  const qsizetype most = platform::kTitleLimits.lineLength;
  EXPECT_TRUE(WGraph().windowTitle().startsWith(start));
  EXPECT_EQ(WGraph().windowTitle().size(), most);
  mw->STFunctionInv_MouseDown(0, 0);  // the inverse mode titles the graph anew
  EXPECT_TRUE(WGraph().windowTitle().startsWith("Inv(Function F(x as double) as double ' aaa"));
  EXPECT_EQ(WGraph().windowTitle().size(), most);
}

// k stays 0, so the division fails at the first x above 0. The rows for x up to about 0, around 51
// of them, are kept. The range 50 to 52 allows for where the accumulated steps place x near zero.
TEST_F(RunTest, RunTimeErrorKeepsThePointsComputedBefore) {
  mw->EFFonction->setPlainText(QStringLiteral(
      "Function F(x as double) as double\nDim k as Integer\nIf x > 0 Then\nk = 1 \\ k\n"
      "End If\nReturn x\nEnd Function"));
  mw->DoComputeGraph();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].text,
            QStringLiteral("Runtime exception at line :\nk = 1 \\ k"));
  const int rows = mw->tableRowCount();
  EXPECT_GE(rows, 50);
  EXPECT_LE(rows, 52);
  EXPECT_EQ(Calc::Absc.size(), std::size_t(rows));
  EXPECT_EQ(Calc::AbsMin, -5.0);
  // AbsMax follows the last kept row, not the requested Xmax.
  EXPECT_EQ(Calc::AbsMax, Calc::Absc.back());
  EXPECT_FALSE(WGraph().isVisible());
}

// A compile error runs no point, so the earlier 101 rows stay, but the heading has already taken
// the new short title.
TEST_F(RunTest, CompileErrorKeepsThePreviousTable) {
  mw->DoComputeGraph();
  mw->EFFonction->setPlainText(QStringLiteral("1 +"));
  mw->DoComputeGraph();
  EXPECT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(mw->tableRowCount(), 101);
  EXPECT_EQ(Calc::Absc.size(), 101u);
  EXPECT_EQ(mw->points().heading(1), QStringLiteral("1 +"));  // the heading is already new
}

// At row 50, x is exactly 0, so 1/x is infinite and is shown as "+inf". The extrema skip it, and
// the largest finite value, 10, comes from x next to zero.
TEST_F(RunTest, NonFinitePointsAreListedButLeaveTheExtremaFinite) {
  mw->EFFonction->setPlainText(QStringLiteral("1/x"));
  mw->DoComputeGraph();
  ASSERT_EQ(mw->tableRowCount(), 101);
  EXPECT_TRUE(std::isinf(Calc::Ord[50]));
  EXPECT_EQ(mw->points().cellText(50, 1), QStringLiteral("+inf"));
  EXPECT_TRUE(std::isfinite(Calc::OrdMin));
  EXPECT_TRUE(std::isfinite(Calc::OrdMax));
  EXPECT_EQ(Calc::OrdMax, 10.0);
}

// With both delays at 0, the progress window appears at once and events are pumped during the run.
// The single-shot check lets the timer click Cancel once, inside the run.
TEST_F(RunTest, CancelKeepsTheRowsAndShowsNoBox) {
  mw->scriptHost().progressAfterMs = 0;
  mw->scriptHost().pumpEveryMs = 0;
  mw->CombiEditNumStd1->SetValue(std::int32_t{5000000});
  QTimer canceller;
  int seen = 0;
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* progress = mw->findChild<QProgressDialog*>();
    if (!progress || seen > 0) return;
    ++seen;
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), RovezBasic::StrCancel);
    cancel->click();
  });
  canceller.start(0);
  mw->DoComputeGraph();
  canceller.stop();

  EXPECT_GE(seen, 1);
  EXPECT_TRUE(fake.messages->shown.empty());
  const int rows = mw->tableRowCount();
  EXPECT_GT(rows, 0);
  // Some rows but not all 5,000,001 were written. All of them reached the table, since none stay
  // staged, and the progress window is destroyed rather than hidden.
  EXPECT_LT(rows, 5000001);
  EXPECT_EQ(Calc::Absc.size(), std::size_t(rows));
  EXPECT_EQ(mw->points().stagedRowCount(), 0);
  EXPECT_FALSE(WGraph().isVisible());
  EXPECT_FALSE(mw->isRunning());
  EXPECT_EQ(mw->findChild<QProgressDialog*>(), nullptr);
  EXPECT_TRUE(mw->scriptHost().cancelled());

  // The next run is a normal one again.
  mw->CombiEditNumStd1->SetValue(std::int32_t{100});
  mw->DoComputeGraph();
  EXPECT_EQ(mw->tableRowCount(), 101);
  EXPECT_TRUE(WGraph().isVisible());
}

// The progress delay is far above the run's length, so no window appears, while pumping lets the
// timer sample the row count during the run.
TEST_F(RunTest, RowsReachTheTableDuringALongRun) {
  mw->scriptHost().pumpEveryMs = 0;
  mw->scriptHost().progressAfterMs = 1000000;  // no progress window
  mw->CombiEditNumStd1->SetValue(std::int32_t{200000});
  int largestSeen = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout,
                   [&] { largestSeen = std::max(largestSeen, mw->tableRowCount()); });
  watcher.start(0);
  mw->DoComputeGraph();
  watcher.stop();
  EXPECT_GT(largestSeen, 0);
  // A largest sample between 0 and 200001 proves that rows reached the table in batches before the
  // run ended.
  EXPECT_LT(largestSeen, 200001);
  EXPECT_EQ(mw->tableRowCount(), 200001);
}

// The intruder calls DoComputeGraph once while a run is going on. It gets one beep and no second
// run, and the outer run still writes all 200001 rows even though the count was changed to 10
// meanwhile.
TEST_F(RunTest, NoSecondRunStartsInsideARunningOne) {
  mw->scriptHost().pumpEveryMs = 0;
  mw->scriptHost().progressAfterMs = 1000000;
  mw->CombiEditNumStd1->SetValue(std::int32_t{200000});
  int attempts = 0;
  QTimer intruder;
  QObject::connect(&intruder, &QTimer::timeout, [&] {
    if (!mw->isRunning() || attempts > 0) return;
    ++attempts;
    mw->CombiEditNumStd1->SetValue(std::int32_t{10});
    mw->DoComputeGraph();  // as a document command reached from a nested event loop would
  });
  intruder.start(0);
  const int beeps = fake.sound->beeps;
  mw->DoComputeGraph();
  intruder.stop();
  EXPECT_EQ(attempts, 1);
  EXPECT_EQ(fake.sound->beeps, beeps + 1);
  EXPECT_EQ(mw->tableRowCount(), 200001);
  EXPECT_EQ(Calc::Absc.size(), 200001u);
}

// Two steps give three points, and each call prints "hello" first. So there are 3 printed rows and
// 3 value rows, and each printed line, with an empty value cell, comes before its point's row.
TEST_F(RunTest, UserPrintedLinesBecomeRows) {
  mw->EFFonction->setPlainText(QStringLiteral(
      "Function F(x as double) as double\nPrint \"hello\"\nReturn x\nEnd Function"));
  mw->CombiEditNumStd1->SetValue(std::int32_t{2});
  mw->DoComputeGraph();
  ASSERT_EQ(mw->tableRowCount(), 6);
  EXPECT_EQ(mw->points().cellText(0, 0), QStringLiteral("hello"));
  EXPECT_EQ(mw->points().cellText(0, 1), QString());
  EXPECT_EQ(mw->points().cellText(1, 0), QStringLiteral("-5.00000e+0"));
}

// The inverse mode wraps only the full title in "Inv(...)". The rows are the same 101.
TEST_F(RunTest, InverseModeChangesOnlyTheFullTitle) {
  mw->FonctionInverse = true;
  mw->DoComputeGraph();
  EXPECT_EQ(mw->TitreFull, QStringLiteral("Inv(sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1))"));
  EXPECT_EQ(WGraph().windowTitle(),
            QStringLiteral("Graph of Inv(sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1))"));
  EXPECT_EQ(mw->tableRowCount(), 101);
}

// Eight decimals give a 10-pixel table font and cells such as -5.00000000e+0.
TEST_F(RunTest, LargeMantissaSetsTheTableTextSize) {
  app->MantissaSize = 8;
  mw->DoComputeGraph();
  EXPECT_EQ(mw->LB->font().pixelSize(), 10);
  EXPECT_EQ(mw->points().cellText(0, 0), QStringLiteral("-5.00000000e+0"));
}

// The stored decimals are clamped for the plot: 2000000000 gives 10 decimals, while -7 and 1 both
// give 2.
TEST_F(RunTest, DecimalsOutOfRangeAreBroughtIntoRangeForThePlot) {
  struct Case {
    int stored;
    const char* firstCell;
  } cases[] = {{2000000000, "-5.0000000000e+0"}, {-7, "-5.00e+0"}, {1, "-5.00e+0"}};
  for (const Case& c : cases) {
    app->MantissaSize = c.stored;
    mw->DoComputeGraph();
    ASSERT_EQ(mw->tableRowCount(), 101) << c.stored;
    EXPECT_EQ(mw->points().cellText(0, 0), QString::fromLatin1(c.firstCell)) << c.stored;
  }
}

}  // namespace
