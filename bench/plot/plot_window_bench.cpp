// The plot road in the real program: the main window shown on a display, the number of points
// set, the plot button clicked, and the time taken until the graph window has painted the new
// graph. Needs an X display (DISPLAY, e.g. under Xvfb); without one it says so and does nothing.
// Prints one line per size: "window <points> <best wall ms> <best cpu ms> <runs>"; the CPU time
// is the main thread's, which other work on a shared machine does not lengthen.
#include "app/App.h"
#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"
#include "ThreadCpu.h"
#include "mainwindow/MW.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>


#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Notes when the graph window's canvas has been painted: the paint event is seen before it is
// handled, so the time is taken once the event loop comes back after it.
class PaintWatcher : public QObject {
public:
  bool painted = false;
  qint64 paintedAtNs = 0;
  double paintedAtCpuMs = 0;
  QElapsedTimer* clock = nullptr;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted && watched == WGraph().Cnvs) {
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (painted) return;
            painted = true;
            paintedAtNs = clock->nsecsElapsed();
            paintedAtCpuMs = threadCpuMs();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::printf("window bench skipped: no display (set DISPLAY, e.g. under Xvfb)\n");
    return 0;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  TApp application;
  application.MantissaSize = 5;
  Calc::SetCalcLangage();

  TMW& mw = MW();
  mw.show();
  if (!QTest::qWaitForWindowExposed(&mw, 10000)) {
    std::printf("window bench skipped: the main window was not shown\n");
    return 0;
  }
  std::vector<int> sizes{10000000};
  int repeats = 3;
  if (argc > 1) repeats = std::max(1, std::atoi(argv[1]));
  if (argc > 2) {
    sizes.clear();
    for (int i = 2; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  }

  PaintWatcher watcher;
  app.installEventFilter(&watcher);
  for (const int n : sizes) {
    double best = 1e300, bestCpu = 1e300;
    for (int r = 0; r < repeats; ++r) {
      WGraph().hide();  // as at a first plot: the graph window appears at the end of the run
      mw.CombiEditNumStd1->SetValue(static_cast<std::int32_t>(n));
      mw.CEditNumXmin->SetValue(-5.0);
      mw.CEditNumXmax->SetValue(5.0);
      mw.EFFonction->setPlainText(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"));
      QCoreApplication::processEvents();

      QElapsedTimer clock;
      watcher.clock = &clock;
      watcher.painted = false;
      const double cpu = threadCpuMs();
      clock.start();
      QTest::mouseClick(mw.PBGo, Qt::LeftButton);
      // Paints during the run show the former graph; only the one after it counts.
      watcher.painted = false;
      if (!QTest::qWaitFor([&] { return watcher.painted; }, 60000)) {
        std::printf("window %d: the graph was not painted\n", n);
        return 1;
      }
      if (mw.tableRowCount() != n + 1) {
        std::printf("window %d: wrong run, %d rows\n", n, mw.tableRowCount());
        return 1;
      }
      best = std::min(best, watcher.paintedAtNs / 1e6);
      bestCpu = std::min(bestCpu, watcher.paintedAtCpuMs - cpu);
    }
    std::printf("window %d %.1f %.1f %d\n", n, best, bestCpu, repeats);
    std::fflush(stdout);
  }
  return 0;
}
