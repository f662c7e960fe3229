/*
 * Checks the main window itself on the fixture's fresh window. The tests cover its laid-out sizes,
 * how resizing and restoring lay it out again, the enlarged editor, the point count limits and the
 * Xmin and Xmax preset menus. They also cover which edits mark the document changed, the inverse
 * toggle and its effect on the graph window, file drops, closing with and without changes, the
 * table heading and Return in a field. Layout numbers match those checked for mwgeometry::Compute.
 */
#include "mw_fixture.h"

#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "mainwindow/MWPresets.h"
#include "mainwindow/PointsTableHeader.h"
#include "mainwindow/PointsTableView.h"
#include "ui/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <cmath>

namespace {

using WindowTest = MWFixture;

// The width is fixed at mwgeometry's 590 by equal minimum and maximum. The editor starts 50 high
// with the down icon 55 below its top, and the content ends 35 + 30 = 65 below that icon, as in
// 164 versus 229 in the geometry test.
TEST_F(WindowTest, OpensLaidOutWithTheDesignValues) {
  EXPECT_EQ(mw->width(), 590);
  EXPECT_EQ(mw->minimumWidth(), 590);
  EXPECT_EQ(mw->maximumWidth(), 590);
  EXPECT_EQ(mw->height(), mw->minimumHeight());  // opens at its minimum height
  EXPECT_EQ(mw->CEditNumXmin->EF()->text(), QStringLiteral("-5.00000"));
  EXPECT_EQ(mw->CEditNumXmax->EF()->text(), QStringLiteral("+5.00000"));
  EXPECT_EQ(mw->CombiEditNumStd1->GetValue(), 100.0);
  EXPECT_EQ(mw->EFFonction->height(), 50);
  EXPECT_FALSE(mw->BBDown->isHidden());
  EXPECT_TRUE(mw->BBUp->isHidden());
  EXPECT_EQ(mw->BBDown->y(), mw->EFFonction->y() + 55);
  EXPECT_EQ(mw->LB->x(), 330);
  EXPECT_EQ(mw->LB->y(), 14);
  EXPECT_EQ(mw->LB->height(), mw->contentHeight() - 34);
  EXPECT_EQ(mw->contentHeight(), mw->BBDown->y() + 35 + 30);
  EXPECT_EQ(mw->STXMin->text(), QStringLiteral("Xmin"));
  EXPECT_EQ(mw->STXMax->text(), QStringLiteral("Xmax"));
  EXPECT_EQ(mw->STFunctionInv->text(), Calc::STFormText);
  EXPECT_EQ(mw->points().heading(0), QStringLiteral("x"));
  EXPECT_EQ(mw->points().heading(1), QStringLiteral("f(x)"));
  EXPECT_EQ(mw->tableRowCount(), 0);
  EXPECT_FALSE(mw->LB->isSortingEnabled());
  EXPECT_EQ(mw->menuBar(), &MainMenuBar());
}

// Resizes the shown window and lets the resize notification arrive.
void resizeShown(TMW& w, int height) {
  w.resize(w.width(), height);
  QCoreApplication::processEvents();
}

// A layout, here after a one-pixel drag, puts Xmin back to -5 and the point count back to 100. It
// leaves SomeThingHasChanged false, and the table again fills the height less 34.
TEST_F(WindowTest, EveryLayoutPutsTheIntervalAndPointsBackWithoutMarkingChanged) {
  mw->show();
  QCoreApplication::processEvents();
  mw->CEditNumXmin->SetValue(2.0);
  mw->CombiEditNumStd1->SetValue(std::int32_t{700});
  app->SomeThingHasChanged = false;
  resizeShown(*mw, mw->height() + 1);  // the user drags the edge by one pixel
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), -5.0);
  EXPECT_EQ(mw->CombiEditNumStd1->GetValue(), 100.0);
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_EQ(mw->LB->height(), mw->contentHeight() - 34);
}

// Minimising keeps the typed Xmin, while restoring lays the window out again and so puts Xmin back
// to -5.
TEST_F(WindowTest, RestoringAMinimisedWindowLaysItOutAgain) {
  mw->CEditNumXmin->SetValue(2.0);
  mw->setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), 2.0);
  mw->setWindowState(Qt::WindowNoState);
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), -5.0);
}

// At the minimum height, the enlarged editor gets 60 pixels, as in the geometry test. 40 more
// pixels of window give 100. Leaving the enlarged mode keeps the taller window but puts back the
// 50-pixel editor and the original minimum height.
TEST_F(WindowTest, EnlargedEditorFollowsTheWindowAndNeverGrowsIt) {
  const int before = mw->height();
  mw->BBDown->click();
  EXPECT_TRUE(mw->ExtendedEdit);
  EXPECT_EQ(mw->height(), before);  // the window keeps its height
  EXPECT_LE(mw->minimumHeight(), mw->height());
  EXPECT_EQ(mw->EFFonction->height(), 60);
  EXPECT_TRUE(mw->BBDown->isHidden());
  EXPECT_FALSE(mw->BBUp->isHidden());
  EXPECT_EQ(mw->BBUp->y(), mw->contentHeight() - 55);

  mw->show();
  QCoreApplication::processEvents();
  resizeShown(*mw, before + 40);
  EXPECT_EQ(mw->height(), before + 40);
  EXPECT_EQ(mw->EFFonction->height(), 100);

  mw->BBUp->click();
  EXPECT_FALSE(mw->ExtendedEdit);
  EXPECT_EQ(mw->height(), before + 40);
  EXPECT_EQ(mw->EFFonction->height(), 50);
  EXPECT_FALSE(mw->BBDown->isHidden());
  EXPECT_TRUE(mw->BBUp->isHidden());
  EXPECT_EQ(mw->minimumHeight(), before);
}

// 20,000,000 is refused with a range message and 100 stays. 10,000,000 is accepted, and 1 is
// refused as well, so the lower limit is above 1.
TEST_F(WindowTest, NumberOfPointsHasItsLimits) {
  CEditNum* field = mw->CombiEditNumStd1->EditNumC();
  field->EF()->setText(QStringLiteral("20000000"));
  EXPECT_EQ(mw->CombiEditNumStd1->GetValue(), 100.0);
  EXPECT_FALSE(fake.messages->shown.empty());  // the range message
  fake.messages->shown.clear();
  field->EF()->setText(QStringLiteral("10000000"));
  EXPECT_EQ(mw->CombiEditNumStd1->GetValue(), 10000000.0);
  field->EF()->setText(QStringLiteral("1"));
  EXPECT_EQ(mw->CombiEditNumStd1->GetValue(), 10000000.0);
}

// Finds a menu item by the tag string stored in its data, or returns null when no item carries it.
QAction* itemTagged(QMenu& menu, const char* tag) {
  for (QAction* a : menu.actions()) {
    if (a->data().toString() == QLatin1String(tag)) return a;
  }
  return nullptr;
}

// The menu builders return false and fill ten items. The chosen values reach the fields with five
// decimals, such as -3.14159. moinsXmin gives -(-pi) = pi, and multwo doubles it to +6.28319. An
// Xmax tag or a null action leaves Xmin alone. The document stays unchanged, with no new title and
// no rows.
TEST_F(WindowTest, PresetMenusPutValuesWithoutMarkingChanged) {
  app->SomeThingHasChanged = false;
  const QString title = mw->windowTitle();
  QMenu xminMenu;
  EXPECT_FALSE(mw->STXMin_ConstructContextualMenu(&xminMenu, 3, 4));
  ASSERT_EQ(xminMenu.actions().size(), 10);
  EXPECT_EQ(xminMenu.actions()[4]->text(), Calc::StrArg + QStringLiteral(" = -pi"));
  EXPECT_FALSE(mw->STXMin_ContextualMenuAction(itemTagged(xminMenu, "minuspi")));
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), -3.141592653589793);
  EXPECT_EQ(mw->CEditNumXmin->EF()->text(), QStringLiteral("-3.14159"));

  QMenu xmaxMenu;
  EXPECT_FALSE(mw->STXMax_ConstructContextualMenu(&xmaxMenu, 0, 0));
  ASSERT_EQ(xmaxMenu.actions().size(), 10);
  EXPECT_EQ(xmaxMenu.actions()[6]->text(), QStringLiteral("-Xmin"));
  mw->STXMax_ContextualMenuAction(itemTagged(xmaxMenu, "moinsXmin"));
  EXPECT_EQ(mw->CEditNumXmax->GetValue(), 3.141592653589793);
  mw->STXMax_ContextualMenuAction(itemTagged(xmaxMenu, "multwo"));
  EXPECT_EQ(mw->CEditNumXmax->GetValue(), 2 * 3.141592653589793);
  EXPECT_EQ(mw->CEditNumXmax->EF()->text(), QStringLiteral("+6.28319"));
  // The Xmax menu's own tags do nothing in the Xmin menu.
  mw->STXMin_ContextualMenuAction(itemTagged(xmaxMenu, "plusone"));
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), -3.141592653589793);
  mw->STXMin_ContextualMenuAction(nullptr);

  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_EQ(mw->windowTitle(), title);
  EXPECT_EQ(mw->tableRowCount(), 0);
}

// The field takes -(-2) = 2 even though it is above Xmax; only the plot refuses the interval.
TEST_F(WindowTest, PresetMakingXminAboveXmaxIsRefusedAtThePlot) {
  mw->CEditNumXmax->SetValue(-2.0);
  QMenu menu;
  mw->STXMin_ConstructContextualMenu(&menu, 0, 0);
  mw->STXMin_ContextualMenuAction(itemTagged(menu, "minusXmax"));
  EXPECT_EQ(mw->CEditNumXmin->GetValue(), 2.0);
  mw->DoComputeGraph();
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].text, Calc::StrXminXmaxError);
}

// Typing in a number field marks the document changed and shows Save. Emptying the function text
// sets the flag back to false and hides Save As, while a single blank counts as a change again.
TEST_F(WindowTest, EditsMarkTheDocumentChanged) {
  app->SomeThingHasChanged = false;
  mw->CEditNumXmin->EF()->setText(QStringLiteral("-3"));
  EXPECT_TRUE(app->SomeThingHasChanged);
  EXPECT_TRUE(MenuSave()->isVisible());

  app->SomeThingHasChanged = false;
  mw->CombiEditNumStd1->EditNumC()->EF()->setText(QStringLiteral("250"));
  EXPECT_TRUE(app->SomeThingHasChanged);

  mw->EFFonction->setPlainText(QString());
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_FALSE(MenuSaveAs()->isVisible());
  mw->EFFonction->setPlainText(QStringLiteral(" "));
  EXPECT_TRUE(app->SomeThingHasChanged);
  EXPECT_TRUE(MenuSaveAs()->isVisible());
}

// Toggling swaps the graph window's 500 by 300 to 300 by 500, with the label's text in red. Before
// any run, the title is just "Inv()" and the graph stays hidden. Toggling back restores the size,
// the black text and GrafTitre as title. Neither toggle marks the document changed.
TEST_F(WindowTest, InverseToggleSwapsTheGraphWindowAndRetitlesIt) {
  TWGraph& graph = WGraph();
  graph.resize(500, 300);
  app->SomeThingHasChanged = false;
  EXPECT_FALSE(mw->STFunctionInv_MouseDown(1, 1));
  EXPECT_TRUE(mw->FonctionInverse);
  EXPECT_TRUE(graph.inverse());
  EXPECT_EQ(graph.width(), 300);
  EXPECT_EQ(graph.height(), 500);
  EXPECT_EQ(mw->STFunctionInv->text(), Calc::STInvFormText);
  EXPECT_EQ(mw->STFunctionInv->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
  EXPECT_EQ(mw->TitreFull, QStringLiteral("Inv()"));  // nothing computed yet
  EXPECT_EQ(graph.windowTitle(), QStringLiteral("Inv()"));
  EXPECT_FALSE(graph.isVisible());

  mw->DoComputeGraph();
  mw->STFunctionInv_MouseDown(0, 0);
  EXPECT_FALSE(mw->FonctionInverse);
  EXPECT_FALSE(graph.inverse());
  EXPECT_EQ(graph.width(), 500);
  EXPECT_EQ(graph.height(), 300);
  EXPECT_EQ(mw->STFunctionInv->text(), Calc::STFormText);
  EXPECT_EQ(mw->STFunctionInv->palette().color(QPalette::WindowText), QColor(0, 0, 0));
  EXPECT_EQ(graph.windowTitle(), mw->GrafTitre);  // without the "Graph of " prefix
  EXPECT_FALSE(app->SomeThingHasChanged);
}

TEST_F(WindowTest, EveryPaintAfterTheSwitchDrawsTheNewMode) {
  // What the canvas shows right after the switch must be what a resize there and back draws:
  // the graph of the new mode at the new proportions. A visible window gets the switch's
  // resize at once; a hidden one when it shows; a square one gets none.
  struct Case {
    const char* what;
    bool showing;
    QSize size;
  };
  const Case cases[] = {
      {"showing", true, {700, 400}},
      {"hidden", false, {700, 400}},
      {"showing, square", true, {500, 500}},
  };
  // The canvas is grabbed and converted to one pixel format, so images compare pixel by pixel.
  auto shown = [](TWGraph& g) { return g.Cnvs->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  for (const Case& c : cases) {
    mw->FonctionInverse = false;
    WGraph().setInverse(false);
    mw->EFFonction->setPlainText(QStringLiteral("x*x*x - 4*x"));
    mw->DoComputeGraph();  // shows the graph
    TWGraph& graph = WGraph();
    graph.setStyle(graph::Style{});  // the factory style: a curve to see
    graph.resize(c.size);
    // Each case switches to inverse and back. Each switch's picture must match a fresh redraw at
    // the same size and differ from the one before the switch.
    for (const bool inverse : {true, false}) {
      const QImage before = shown(graph);
      if (!c.showing) graph.hide();
      mw->STFunctionInv_MouseDown(0, 0);
      ASSERT_EQ(graph.inverse(), inverse) << c.what;
      if (!c.showing) graph.show();
      const QImage afterSwitch = shown(graph);
      const QSize size = graph.size();
      // Growing by 31 by 17 and shrinking back forces a full redraw at the same size.
      graph.resize(size + QSize(31, 17));
      graph.resize(size);
      const QImage afterResize = shown(graph);
      ASSERT_EQ(afterResize.size(), graph.Cnvs->size()) << c.what;
      EXPECT_TRUE(afterSwitch == afterResize) << c.what << (inverse ? ", to inverse" : ", back");
      EXPECT_FALSE(afterSwitch == before) << c.what;  // the same size too, when square
    }
  }
}

// After the graph window is deleted, WGraph() makes a new one. It takes the inverse mode chosen
// earlier and the application's colour and stroke thickness set after the deletion.
TEST_F(WindowTest, AGraphWindowMadeAnewGetsTheModeAndTheApplicationsStyle) {
  mw->STFunctionInv_MouseDown(0, 0);
  delete &WGraph();  // closed by the user
  app->BgkColor = 0x123456;
  app->StrokeThickness = 7;
  const TWGraph& again = WGraph();
  EXPECT_TRUE(again.inverse());
  EXPECT_EQ(again.BgkColor, 0x123456u);
  EXPECT_EQ(again.StrokeThickness, 7);
}

TEST_F(WindowTest, AClickOnTheModeLabelToggles) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(mw->STFunctionInv, &press);
  EXPECT_TRUE(mw->FonctionInverse);
}

// A name counts when it ends in ".ord" in any case, even with nothing before the dot. A bare
// "oRd", a longer or shorter extension, an empty name and a trailing blank do not.
TEST(MWDropNames, OnlyDocumentsPass) {
  struct Case {
    const char* name;
    bool document;
  } cases[] = {{"a.oRd", true},  {"a.ORD", true},   {"b.ord", true},   {".oRd", true},
               {"oRd", false},   {"a.oRdx", false}, {"a.oR", false},   {"", false},
               {"a.ord ", false}, {"a.csv", false}, {"x.jpg", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(mwdrop::IsDocumentName(QString::fromLatin1(c.name)), c.document) << c.name;
  }
}

// A text file gives no box and no beep. The missing document's name appearing in the box shows
// that it went to the reader.
TEST_F(WindowTest, DroppedDocumentGoesToTheDocumentReaderOtherFilesAreIgnored) {
  QTemporaryDir dir;
  const QString missingDoc = dir.filePath(QStringLiteral("gone.ORD"));
  const QString other = dir.filePath(QStringLiteral("notes.txt"));
  app->SomeThingHasChanged = false;

  mw->Event_DropObject(other);
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_EQ(fake.sound->beeps, 0);

  // The reader reports a document that does not exist: proof that it was asked to open it.
  mw->Event_DropObject(missingDoc);
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.messages->shown[0].text.contains(QStringLiteral("gone.ORD")));
}

TEST_F(WindowTest, OnlyTheFirstFileOfADropCounts) {
  QTemporaryDir dir;
  // Sends the drag enter and, only if it was accepted, the drop, then returns whether the enter
  // was accepted. enter.ignore() starts the event as refused, so only the window's own acceptance
  // counts.
  auto drop = [&](const QStringList& names) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& n : names) urls << QUrl::fromLocalFile(dir.filePath(n));
    data.setUrls(urls);
    // Outside a real drag Qt routes no drop events; hand them to the window as the drag would.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    static_cast<QObject*>(mw)->event(&enter);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) static_cast<QObject*>(mw)->event(&event);
    return enter.isAccepted();
  };
  EXPECT_TRUE(mw->acceptDrops());
  // The first file decides: a text file first refuses the whole drop, even with a document second,
  // and a document first is opened while the rest is ignored.
  EXPECT_FALSE(drop({QStringLiteral("first.txt"), QStringLiteral("second.oRd")}));
  EXPECT_TRUE(fake.messages->shown.empty());
  EXPECT_TRUE(drop({QStringLiteral("first.oRd"), QStringLiteral("second.txt")}));
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.messages->shown[0].text.contains(QStringLiteral("first.oRd")));
}

// With changes, each close asks, and the fake records one entry per question, hence two. Cancel
// refuses the event, does not quit and keeps the flag, while DontSave accepts it and counts one
// quit.
TEST_F(WindowTest, CloseAsksAboutChangesAndMayBeCancelled) {
  app->SomeThingHasChanged = true;
  fake.messages->saveAnswers.push_back(platform::SaveAnswer::Cancel);
  QCloseEvent cancelled;
  QApplication::sendEvent(mw, &cancelled);
  EXPECT_FALSE(cancelled.isAccepted());
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(app->SomeThingHasChanged);

  fake.messages->saveAnswers.push_back(platform::SaveAnswer::DontSave);
  QCloseEvent accepted;
  QApplication::sendEvent(mw, &accepted);
  EXPECT_TRUE(accepted.isAccepted());
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(fake.messages->shown.size(), 2u);
}

// Without changes, Event_CancelClose returns false, quits once and asks nothing.
TEST_F(WindowTest, CloseWithoutChangesAsksNothing) {
  app->SomeThingHasChanged = false;
  EXPECT_FALSE(mw->Event_CancelClose(false));
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(fake.messages->shown.empty());
}

// The long short title is shown as cut, with its own "..." and no ellipsis character added. Being
// wider than its column, it is left-aligned so the column clips its end, while the x heading and a
// short title such as "x*x" are centred.
TEST_F(WindowTest, HeadingShowsTheShortTitleClippedWithoutAnAddedEllipsis) {
  mw->show();
  QCoreApplication::processEvents();
  mw->DoComputeGraph();
  auto* header = qobject_cast<PointsTableHeader*>(mw->LB->horizontalHeader());
  ASSERT_NE(header, nullptr);
  // The title's own cut stays; nothing of ours is added and nothing is taken away.
  EXPECT_EQ(header->shownText(1), QStringLiteral("sin(x) + 0.2*cos(4*x) +..."));
  EXPECT_EQ(header->shownText(1), mw->TitreShort);
  EXPECT_FALSE(header->shownText(1).contains(QChar(0x2026)));
  // Wider than its column: it starts at the column's left edge and the column clips its end.
  ASSERT_GT(header->fontMetrics().horizontalAdvance(header->shownText(1)), header->sectionSize(1));
  EXPECT_TRUE(header->shownAlignment(1) & Qt::AlignLeft);
  EXPECT_EQ(header->shownText(0), QStringLiteral("x"));
  EXPECT_TRUE(header->shownAlignment(0) & Qt::AlignHCenter);

  mw->EFFonction->setPlainText(QStringLiteral("x*x"));
  mw->DoComputeGraph();
  EXPECT_EQ(header->shownText(1), QStringLiteral("x*x"));
  EXPECT_TRUE(header->shownAlignment(1) & Qt::AlignHCenter);
}

// Return in the Xmax field starts a plot, giving the default 101 rows.
TEST_F(WindowTest, ReturnInAnIntervalFieldPlots) {
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(mw->CEditNumXmax->EF(), &key);
  EXPECT_EQ(mw->tableRowCount(), 101);
}

}  // namespace
