// Times MW.DoComputeGraph with the default function for growing numbers of points, headless,
// and runs the engine alone on the same generated script with a host that only counts, so
// the two can be compared in the same run. Prints the figures; exits 1 when a target is missed.
#include "app/App.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "script/Engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Resident set size and its high-water mark, in bytes (Linux).
long long statusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(key) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stoll(line.substr(prefix.size())) * 1024;
  }
  return 0;
}

// Makes the high-water mark start again from the current resident size.
void resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

class CountingHost final : public script::Host {
public:
  std::string answer;
  std::size_t lines = 0;
  std::size_t bytes = 0;
  std::string input(std::string_view) override { return answer; }
  void print(std::string_view line) override {
    ++lines;
    bytes += line.size();
  }
  void compileError(int, int, std::string_view) override { failed = true; }
  void runtimeError(int, std::string_view) override { failed = true; }
  bool failed = false;
};

// Counts paints of the progress window and the longest time the event loop went unserved.
class Watcher : public QObject {
public:
  int progressPaints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (QObject* o = watched; o; o = o->parent()) {
        if (qobject_cast<QProgressDialog*>(o)) {
          ++progressPaints;
          break;
        }
      }
    }
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TApp application;
  application.MantissaSize = 5;
  Calc::SetCalcLangage();

  TMW& mw = MW();
  Watcher watcher;
  app.installEventFilter(&watcher);

  bool ok = true;
  std::printf("%12s %12s %12s %8s %14s %14s\n", "points", "MW (ms)", "engine (ms)", "ratio",
              "peak (MB)", "bytes/point");
  for (const int n : {1000, 100000, 1000000, 10000000}) {
    // Start each size from an empty table so the peak belongs to this run alone.
    mw.points().clear();
    Calc::Absc = {};
    Calc::Ord = {};
    malloc_trim(0);
    mw.CombiEditNumStd1->SetValue(static_cast<std::int32_t>(n));
    mw.CEditNumXmin->SetValue(-5.0);
    mw.CEditNumXmax->SetValue(5.0);
    mw.EFFonction->setPlainText(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"));

    // A timer that should tick every 10 ms: its longest gap shows how long the loop went unserved.
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      longestGap = std::max(longestGap, sinceTick.restart());
    });
    watcher.progressPaints = 0;

    const long long before = statusBytes("VmRSS");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    ticker.start();
    mw.DoComputeGraph();
    const double mwMs = clock.nsecsElapsed() / 1e6;
    ticker.stop();
    const long long peak = statusBytes("VmHWM") - before;
    const int rows = mw.tableRowCount();

    CountingHost host;
    host.answer = mw.EFArg.toStdString();
    const std::string source = mw.EFSource.toStdString();
    clock.restart();
    script::run(source, host);
    const double engineMs = clock.nsecsElapsed() / 1e6;

    const double ratio = mwMs / engineMs;
    const double perPoint = double(peak) / double(n + 1);
    std::printf("%12d %12.1f %12.1f %8.2f %14.1f %14.1f\n", n, mwMs, engineMs, ratio, peak / 1e6,
                perPoint);
    if (rows != n + 1 || host.failed || host.lines != std::size_t(n) + 3) {
      std::printf("  wrong run: %d rows, %zu engine lines\n", rows, host.lines);
      ok = false;
    }
    if (n >= 100000 && perPoint >= 120) ok = false;
    if (n == 1000000 && (mwMs >= 1000 || ratio > 2.0)) ok = false;
    if (n == 10000000) {
      std::printf("  longest wait of the event loop: %lld ms; progress window paints: %d\n",
                  static_cast<long long>(longestGap), watcher.progressPaints);
      if (watcher.progressPaints == 0) ok = false;
    }
  }
  std::printf("targets: %s\n", ok ? "met" : "MISSED");
  return ok ? 0 : 1;
}
