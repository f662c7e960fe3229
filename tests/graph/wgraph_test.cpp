#include "graph_samples.h"

#include "app/App.h"
#include "app/WindowWiring.h"
#include "calc/Calc.h"
#include "calc/PointsExtrema.h"
#include "graph/GraphLayout.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>

namespace {

Color pixelOf(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

// A fresh graph window on faked seams, the application's default style, and the points of
// y = x*x on -5..5 with 100 intervals.
class WGraphTest : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    app = std::make_unique<TApp>();
    app->BgkColor = 0xFFF3CB;
    app->StrokeColor = 0x000000;
    app->AxisColor = 0xFF0000;
    app->StrokeThickness = 2;
    app->AxisThickness = 1;
    setSquares();
    MW().FonctionInverse = false;
    MW().dx = 0.1;
  }
  void TearDown() override {
    support::ResetProgramState();
    app.reset();
  }

  static void setSquares() { setPoints([](double x) { return x * x; }); }

  // The points of f on -5..5 with 100 intervals, written as a run writes them.
  static void setPoints(double (*f)(double)) {
    const samples::Curve c = samples::Sample(f, -5, 5, 100);
    calc::BeginPoints(c.absc.size());
    for (std::size_t i = 0; i < c.absc.size(); ++i) calc::AppendPoint(c.absc[i], c.ord[i]);
    ASSERT_EQ(Calc::OrdMax, c.extrema.OrdMax);
  }

  // A laid-out window of 800 x 600 with a manual window that gives the mapping
  // column = 40 x + 400, row = -20 y + 300 on its 760 x 536 canvas.
  TWGraph& laidOutWithKnownMapping() {
    TWGraph& w = WGraph();
    w.resize(800, 600);
    w.show();  // lays it out
    Calc::AutoMargin = false;
    Calc::Xmin = -10;
    Calc::Xmax = 760.0 / 40 - 10;
    Calc::Ymax = 15;
    Calc::Ymin = 15 - 536.0 / 20;
    w.DrawCurve();
    return w;
  }

  fakes::Platform fake;
  std::unique_ptr<TApp> app;
};

TEST_F(WGraphTest, CreatedHiddenWithTheDesignLayout) {
  TWGraph& w = WGraph();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.windowTitle(), "Graphique");
  EXPECT_EQ(w.size(), QSize(765, 482));
  EXPECT_EQ(w.minimumSize(), QSize(64, 64));
  EXPECT_EQ(w.maximumSize(), QSize(32000, 32000));
  EXPECT_EQ(w.Cnvs->geometry(), QRect(20, 14, 725, 422));
  EXPECT_EQ(w.STPenPosI->geometry(), QRect(20, 448, 298, 20));
  EXPECT_EQ(w.STPenPosU->geometry(), QRect(447, 448, 298, 20));
  EXPECT_TRUE(w.Cnvs->Backdrop.isNull());
  EXPECT_EQ(&WGraph(), &w);
}

TEST_F(WGraphTest, KeepsTheDesignLayoutUntilItsSizeFirstChanges) {
  // The layout after each step, as the layout functions give it.
  struct Step {
    const char* what;
    std::function<void(TWGraph&)> act;
    graph::GraphLayout expected;
  };
  const Step steps[] = {
      {"created", [](TWGraph&) {}, graph::DesignGraphLayout()},
      {"first shown", [](TWGraph& w) { w.show(); }, graph::DesignGraphLayout()},
      {"drawn", [](TWGraph& w) { w.DrawCurve(); }, graph::DesignGraphLayout()},
      {"hidden and shown again", [](TWGraph& w) { w.hide(); w.show(); }, graph::DesignGraphLayout()},
      {"resized to 800 x 600", [](TWGraph& w) { w.resize(800, 600); }, graph::LayOutGraphWindow(800, 600)},
      {"back at its starting size", [](TWGraph& w) { w.resize(765, 482); }, graph::LayOutGraphWindow(765, 482)},
  };
  TWGraph& w = WGraph();
  for (const Step& step : steps) {
    step.act(w);
    EXPECT_EQ(w.Cnvs->geometry(), step.expected.canvas) << step.what;
    EXPECT_EQ(w.STPenPosI->geometry(), step.expected.penPosI) << step.what;
    EXPECT_EQ(w.STPenPosU->geometry(), step.expected.penPosU) << step.what;
    // Once drawn, the picture always has the canvas's size.
    if (!w.Cnvs->Backdrop.isNull()) {
      EXPECT_EQ(w.Cnvs->Backdrop.size(), w.Cnvs->size()) << step.what;
    }
  }
  EXPECT_FALSE(w.Cnvs->Backdrop.isNull());
}

TEST_F(WGraphTest, AWindowResizedWhileHiddenIsLaidOutWhenItShows) {
  TWGraph& w = WGraph();
  w.resize(482, 765);  // a switch of mode before the first plot
  w.show();
  EXPECT_EQ(w.Cnvs->geometry(), graph::LayOutGraphWindow(482, 765).canvas);
  w.DrawCurve();
  EXPECT_EQ(w.Cnvs->Backdrop.size(), w.Cnvs->size());
}

TEST_F(WGraphTest, OpeningEmptiesTheReadOuts) {
  TWGraph& w = WGraph();
  EXPECT_EQ(w.STPenPosI->text(), "Sans_titre");
  w.show();
  EXPECT_EQ(w.STPenPosI->text(), "");
  EXPECT_EQ(w.STPenPosU->text(), "");
}

TEST_F(WGraphTest, DoResizeLaysOutAndRendersAtTheNewSize) {
  TWGraph& w = WGraph();
  w.resize(800, 600);
  w.Erazed = false;
  w.DoResize();
  EXPECT_EQ(w.Cnvs->geometry(), QRect(20, 14, 760, 536));
  EXPECT_EQ(w.STPenPosI->geometry(), QRect(20, 560, 380, 20));
  EXPECT_EQ(w.STPenPosU->geometry(), QRect(400, 560, 380, 20));
  EXPECT_EQ(w.Cnvs->Backdrop.size(), QSize(760, 536));
  EXPECT_TRUE(w.Erazed);
  EXPECT_EQ(pixelOf(w.Cnvs->Backdrop, 3, 3), 0xFFF3CBu);
}

TEST_F(WGraphTest, AClosedWindowIsMadeAnewHiddenWithItsDesignLayout) {
  QPointer<TWGraph> first = &WGraph();
  first->show();
  first->resize(900, 700);
  first->DoResize();
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  TWGraph& again = WGraph();
  EXPECT_FALSE(again.isVisible());
  EXPECT_EQ(again.Cnvs->geometry(), QRect(20, 14, 725, 422));
  EXPECT_EQ(again.ax, 0.0);
  EXPECT_EQ(again.StrokeThickness, app->StrokeThickness);  // handed over as it was made
}

TEST_F(WGraphTest, ARepaintShowsTheCurrentGraphNotAnEarlierOne) {
  TWGraph& w = WGraph();
  w.show();
  w.DrawCurve();
  const QImage first = w.Cnvs->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(first == w.Cnvs->Backdrop);

  Calc::Ord.assign(Calc::Ord.size(), 0.0);
  for (std::size_t i = 0; i < Calc::Ord.size(); ++i) Calc::Ord[i] = -Calc::Absc[i];
  Calc::OrdMin = -5;
  Calc::OrdMax = 5;
  w.DrawCurve();  // a new plot, no resize
  const QImage second = w.Cnvs->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(second == w.Cnvs->Backdrop);
  EXPECT_FALSE(second == first);
}

TEST_F(WGraphTest, AutomaticFramingIsWrittenIntoCalcAndManualKept) {
  TWGraph& w = WGraph();
  w.DrawCurve();
  EXPECT_DOUBLE_EQ(Calc::Xmin, -5.25);
  EXPECT_DOUBLE_EQ(Calc::Xmax, 5.25);
  EXPECT_DOUBLE_EQ(Calc::Ymin, 12.5 - 13.125);
  EXPECT_DOUBLE_EQ(Calc::Ymax, 12.5 + 13.125);
  EXPECT_DOUBLE_EQ(w.ax, 725 / 10.5);

  Calc::AutoMargin = false;
  Calc::Xmin = -1;
  Calc::Xmax = 1;
  Calc::Ymin = 0;
  Calc::Ymax = 2;
  w.DrawCurve();
  EXPECT_EQ(Calc::Xmin, -1);
  EXPECT_EQ(Calc::Ymax, 2);
  EXPECT_DOUBLE_EQ(w.ax, 725 / 2.0);
}

TEST_F(WGraphTest, InverseModeFramesTheValuesAcross) {
  TWGraph& w = WGraph();
  w.setInverse(true);
  w.DrawCurve();
  EXPECT_DOUBLE_EQ(Calc::Xmin, 12.5 - 13.125);
  EXPECT_DOUBLE_EQ(Calc::Ymin, -5.25);
  // x = 0 (value 0) is at the middle row, the value 25 at the right.
  EXPECT_NEAR(w.ay * 0 + w.by, 422 / 2.0, 1e-9);
}

TEST_F(WGraphTest, EveryDrawingTakesTheStyleHandedOverFromApp) {
  TWGraph& w = WGraph();
  app->StrokeColor = 0x00FF00;
  app->AxisThickness = 3;
  PushGraphStyle(*app);
  w.DrawCurve();
  EXPECT_EQ(w.StrokeColor, 0x00FF00u);
  EXPECT_EQ(w.AxisThickness, 3);
  EXPECT_EQ(w.BgkColor, 0xFFF3CBu);
  EXPECT_EQ(pixelOf(w.Cnvs->Backdrop, 2, 100), 0x000000u);  // frame 3 pixels wide
  int green = 0;
  for (int y = 0; y < w.Cnvs->Backdrop.height(); ++y)
    for (int x = 0; x < w.Cnvs->Backdrop.width(); ++x) green += pixelOf(w.Cnvs->Backdrop, x, y) == 0x00FF00u;
  EXPECT_GT(green, 500);
}

TEST_F(WGraphTest, MouseReadOutShowsTextsAndCrossHair) {
  TWGraph& w = laidOutWithKnownMapping();
  ASSERT_NEAR(w.ax, 40, 1e-9);
  ASSERT_NEAR(w.bx, 400, 1e-9);
  ASSERT_NEAR(w.ay, -20, 1e-9);
  ASSERT_NEAR(w.by, 300, 1e-9);
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosI->text(), "X = 421 (pixels), Y = 400 (pixels)");
  EXPECT_EQ(w.STPenPosU->text(), "x = +5.250000e-1, f(x) = y = +2.775000e-1");
  const auto& cross = w.Cnvs->crossHair();
  EXPECT_TRUE(cross.on);
  EXPECT_EQ(cross.column, 421);
  EXPECT_EQ(cross.row, 294);
  const QImage shown = w.Cnvs->grab().toImage();
  EXPECT_EQ(pixelOf(shown, 421, 100), 0x7F7F7Fu);
  EXPECT_EQ(pixelOf(shown, 100, 294), 0x7F7F7Fu);
  // The cached graph itself holds no cross-hair.
  EXPECT_NE(pixelOf(w.Cnvs->Backdrop, 421, 100), 0x7F7F7Fu);

  // Out of range: no value, the last cross-hair stays.
  w.DoMouseMove(600, 200);
  EXPECT_EQ(w.STPenPosU->text(), "");
  EXPECT_EQ(w.STPenPosI->text(), "X = 600 (pixels), Y = 400 (pixels)");
  EXPECT_EQ(w.Cnvs->crossHair().column, 421);
}

TEST_F(WGraphTest, ARepaintShowsTheGraphWithoutTheCrossHairUntilTheNextMouseMove) {
  TWGraph& w = laidOutWithKnownMapping();
  auto shown = [&w] { return w.Cnvs->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  w.DoMouseMove(421, 200);
  const QImage withCross = shown();
  EXPECT_EQ(pixelOf(withCross, 421, 100), 0x7F7F7Fu);
  EXPECT_EQ(pixelOf(withCross, 100, 294), 0x7F7F7Fu);

  // Uncovered, restored: the framework paints again with no mouse move in between.
  const QImage repainted = shown();
  EXPECT_TRUE(repainted == w.Cnvs->Backdrop);
  EXPECT_NE(pixelOf(repainted, 421, 100), 0x7F7F7Fu);
  EXPECT_TRUE(w.Cnvs->crossHair().on);  // remembered, only not drawn

  // An out-of-range move draws nothing new; an in-range one brings the cross-hair back.
  w.DoMouseMove(600, 200);
  EXPECT_TRUE(shown() == w.Cnvs->Backdrop);
  w.DoMouseMove(430, 210);
  const QImage again = shown();
  EXPECT_EQ(pixelOf(again, 430, 100), 0x7F7F7Fu);
  EXPECT_NE(pixelOf(again, 421, 100), 0x7F7F7Fu);
}

TEST_F(WGraphTest, MouseMoveDoesNotRenderTheCurveAgain) {
  TWGraph& w = laidOutWithKnownMapping();
  const qint64 before = w.Cnvs->Backdrop.cacheKey();
  w.DoMouseMove(421, 200);
  w.DoMouseMove(430, 210);
  EXPECT_EQ(w.Cnvs->Backdrop.cacheKey(), before);
}

TEST_F(WGraphTest, ARefusedRequestLeavesTheReadOutOnThePointsShown) {
  TWGraph& w = laidOutWithKnownMapping();
  w.DoMouseMove(421, 200);
  const QString before = w.STPenPosU->text();
  for (const double refusedStep : {0.0, -0.1, 1e-12, 7.0}) {
    MW().dx = refusedStep;  // stored by the refused request; the points are those shown
    w.DoMouseMove(421, 200);
    EXPECT_EQ(w.STPenPosU->text(), before) << refusedStep;
  }
}

TEST_F(WGraphTest, PointsThatChangedSinceTheDrawingAreNotRead) {
  TWGraph& w = laidOutWithKnownMapping();
  const qint64 before = w.Cnvs->Backdrop.cacheKey();
  calc::BeginPoints();  // a run that stopped before its first point; the extrema stay
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosU->text(), "");
  EXPECT_EQ(w.STPenPosI->text(), "X = 421 (pixels), Y = 400 (pixels)");
  // A run under way: a few points so far. Mouse moves neither read them nor redraw.
  for (const double x : {-5.0, -4.9, -4.8}) calc::AppendPoint(x, x * x);
  w.DoMouseMove(10, 200);
  EXPECT_EQ(w.STPenPosU->text(), "");
  EXPECT_EQ(w.Cnvs->Backdrop.cacheKey(), before);
  // The end of the run draws the graph; the read-out follows it.
  setSquares();
  w.DrawCurve();
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosU->text(), "x = +5.250000e-1, f(x) = y = +2.775000e-1");
}

TEST_F(WGraphTest, NewPointsOfTheSameCountAndExtremaAreNotTakenForThoseShown) {
  TWGraph& w = laidOutWithKnownMapping();
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosU->text(), "x = +5.250000e-1, f(x) = y = +2.775000e-1");
  // Another run: as many points, the same first and last ones, the same extrema, and the
  // arrays may well get the same memory again. Only the values in between differ.
  setPoints([](double x) { return 5 * std::abs(x); });
  const qint64 before = w.Cnvs->Backdrop.cacheKey();
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosU->text(), "");
  EXPECT_EQ(w.Cnvs->Backdrop.cacheKey(), before);
  w.DrawCurve();
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.STPenPosU->text(), "x = +5.250000e-1, f(x) = y = +2.625000e+0");
}

TEST_F(WGraphTest, ViewChangedWithoutRedrawIsDrawnAnewBeforeTheReadOut) {
  TWGraph& w = laidOutWithKnownMapping();
  const qint64 before = w.Cnvs->Backdrop.cacheKey();
  w.setInverse(true);  // toggled on a window whose size did not change
  w.DoMouseMove(421, 300);  // row 300 is x = 0 in inverse mode on this window
  EXPECT_NE(w.Cnvs->Backdrop.cacheKey(), before);
  EXPECT_EQ(w.STPenPosU->text(), "x = +0.000000e+0, f(x) = y = +0.000000e+0");
  EXPECT_EQ(w.Cnvs->crossHair().row, 300);
}

TEST_F(WGraphTest, CanvasEventsReachTheHandlers) {
  TWGraph& w = laidOutWithKnownMapping();
  w.show();
  QEnterEvent enter(QPointF(421, 200), QPointF(421, 200), QPointF(421, 200));
  QApplication::sendEvent(w.Cnvs, &enter);
  EXPECT_EQ(w.Cnvs->cursor().shape(), Qt::PointingHandCursor);
  QMouseEvent move(QEvent::MouseMove, QPointF(421, 200), QPointF(421, 200), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w.Cnvs, &move);
  EXPECT_EQ(w.STPenPosU->text(), "x = +5.250000e-1, f(x) = y = +2.775000e-1");
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w.Cnvs, &leave);
  EXPECT_EQ(w.Cnvs->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(w.STPenPosI->text(), "");
  EXPECT_EQ(w.STPenPosU->text(), "");
  EXPECT_FALSE(w.Cnvs_MouseDown(5, 5));
}

TEST_F(WGraphTest, GreyPaperGetsTheComplementaryCrossHair) {
  app->BgkColor = 0x7F7F7F;
  TWGraph& w = laidOutWithKnownMapping();
  w.DoMouseMove(421, 200);
  EXPECT_EQ(w.Cnvs->crossHair().colour, 0x808080u);
}

TEST_F(WGraphTest, HoveringOverAnExtremeStoredWindowDrawsWhatFallsOnTheCanvas) {
  TWGraph& w = WGraph();
  w.resize(800, 600);
  w.show();
  Calc::AutoMargin = false;  // a window stored in a document
  Calc::Xmin = 1;
  Calc::Xmax = 1 + DBL_EPSILON;
  Calc::Ymin = 1e300;
  Calc::Ymax = 1e300 * (1 + DBL_EPSILON);
  w.DrawCurve();
  auto shown = [&w] { return w.Cnvs->grab().toImage().convertToFormat(QImage::Format_RGB32); };
  for (const int x : {0, 300, 759}) {
    w.DoMouseMove(x, 200);
    EXPECT_FALSE(w.STPenPosU->text().isEmpty()) << x;
    const QImage img = shown();
    EXPECT_EQ(pixelOf(img, x, 100), 0x7F7F7Fu) << x;  // the line through the mouse
    int grey = 0;  // no line at the value's row: it lies far below the canvas
    for (int y = 0; y < img.height(); ++y) grey += pixelOf(img, (x + 380) % 760, y) == 0x7F7F7Fu;
    EXPECT_EQ(grey, 0) << x;
  }
  // Lines set anywhere at all: only those on the canvas are drawn.
  for (const int at : {INT32_MAX, INT32_MIN, -1, 760}) {
    TGraphCanvas::CrossHair cross;
    cross.on = cross.hasColumn = cross.hasRow = true;
    cross.column = at;
    cross.row = at;
    w.Cnvs->setCrossHair(cross);
    EXPECT_TRUE(shown() == w.Cnvs->Backdrop) << at;
  }
}

TEST_F(WGraphTest, SmallestWindowHasNoPictureAndNothingBreaks) {
  TWGraph& w = WGraph();
  w.show();
  w.resize(64, 64);
  w.DoResize();
  EXPECT_EQ(w.Cnvs->height(), 0);
  EXPECT_TRUE(w.Cnvs->Backdrop.isNull());
  w.DrawCurve();
  w.DrawBackdrop();
  w.DoMouseMove(3, 0);
  w.Cnvs->grab();
  EXPECT_EQ(w.STPenPosU->text(), "");
}

}  // namespace
