// Times the graph window: rendering the graph for growing numbers of points at the window's
// starting size, and one mouse move with its read-out and cross-hair over a million points.
//   bench_graph            prints the figures
//   bench_graph --png F    also writes the default function's graph to the PNG file F
#include "app/App.h"
#include "calc/Calc.h"
#include "graph/GraphLayout.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double defaultFunction(double x) { return std::sin(x) + 0.2 * std::cos(4 * x) + 0.1 * std::sin(7 * x + 1); }
double noisyFunction(double x) { return std::sin(x) + 0.5 * std::sin(997.0 * x); }

// Fills the computed points as a plot of f on -5..5 with n intervals leaves them.
void computePoints(long n, double (*f)(double) = defaultFunction) {
  Calc::Absc.clear();
  Calc::Ord.clear();
  Calc::Absc.reserve(n + 1);
  Calc::Ord.reserve(n + 1);
  const double dx = 10.0 / static_cast<double>(n);
  for (long i = 0; i <= n; ++i) {
    const double x = -5.0 + static_cast<double>(i) * dx;
    const double y = f(x);
    Calc::Absc.push_back(x);
    Calc::Ord.push_back(y);
  }
  Calc::AbsMin = Calc::Absc.front();
  Calc::AbsMax = Calc::Absc.back();
  Calc::OrdMin = *std::min_element(Calc::Ord.begin(), Calc::Ord.end());
  Calc::OrdMax = *std::max_element(Calc::Ord.begin(), Calc::Ord.end());
  MW().dx = dx;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const char* png = nullptr;
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--png") == 0) png = argv[i + 1];

  TApp app;  // the graph style comes from the application object
  app.BgkColor = 0xFFF3CB;
  app.StrokeColor = 0x000000;
  app.AxisColor = 0xFF0000;
  app.StrokeThickness = 2;
  app.AxisThickness = 1;
  Calc::AutoMargin = true;
  Calc::AutoMarginValue = 5;

  TWGraph& w = WGraph();
  w.resize(graph::kGraphDesignWidth, graph::kGraphDesignHeight);
  w.show();
  w.DoResize();
  std::printf("canvas %d x %d pixels (window %d x %d)\n", w.Cnvs->width(), w.Cnvs->height(),
              w.width(), w.height());

  if (png) {
    computePoints(100);
    w.DrawCurve();
    std::printf("default function written to %s: %s\n", png, w.Cnvs->Backdrop.save(png) ? "ok" : "FAILED");
  }

  std::printf("%12s %14s %14s\n", "points", "render ms", "with painting");
  for (const long n : {1000L, 100000L, 1000000L, 10000000L}) {
    computePoints(n - 1);  // n points
    w.DrawCurve();  // warm-up
    const int runs = n >= 10000000L ? 3 : 10;
    double best = 1e300, bestPainted = 1e300;
    for (int r = 0; r < runs; ++r) {
      auto t0 = Clock::now();
      w.DrawCurve();
      best = std::min(best, msSince(t0));
      t0 = Clock::now();
      w.DrawCurve();
      const QPixmap shown = w.Cnvs->grab();
      bestPainted = std::min(bestPainted, msSince(t0));
    }
    std::printf("%12ld %14.2f %14.2f\n", n, best, bestPainted);
  }

  // A curve that fills each column from top to bottom, in both modes and with a wide pen.
  for (const bool inverse : {false, true}) {
    for (const int pen : {2, 20}) {
      computePoints(1000000 - 1, noisyFunction);
      MW().FonctionInverse = inverse;
      app.StrokeThickness = pen;
      w.DrawCurve();
      double best = 1e300;
      for (int r = 0; r < 5; ++r) {
        const auto t0 = Clock::now();
        w.DrawCurve();
        best = std::min(best, msSince(t0));
      }
      std::printf("noisy curve, 1000000 points, %s mode, pen %d: render %.2f ms\n",
                  inverse ? "inverse" : "normal", pen, best);
    }
  }
  MW().FonctionInverse = false;
  app.StrokeThickness = 2;

  computePoints(1000000 - 1);
  w.DrawCurve();
  const int moves = 2000;
  double worst = 0.0;
  const auto t0 = Clock::now();
  for (int i = 0; i < moves; ++i) {
    const auto m0 = Clock::now();
    const int x = 20 + (i * 7) % (w.Cnvs->width() - 40);
    w.DoMouseMove(x, w.Cnvs->height() / 2);
    const QPixmap shown = w.Cnvs->grab();  // the canvas painted: graph image and cross-hair
    worst = std::max(worst, msSince(m0));
  }
  const double mean = msSince(t0) / moves;
  std::printf("mouse move (read-out, cross-hair, canvas painted), 1000000 points: mean %.3f ms, worst %.3f ms\n",
              mean, worst);
  std::printf("last read-out: \"%s\" \"%s\"\n", w.STPenPosI->text().toStdString().c_str(),
              w.STPenPosU->text().toStdString().c_str());
  std::printf("targets: render of 1000000 points < 50 ms, mouse move < 5 ms\n");
  return 0;
}
