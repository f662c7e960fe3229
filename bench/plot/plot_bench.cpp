// Times MW.DoComputeGraph with the default function for growing numbers of points, headless,
// and runs the engine alone on the same generated script with a host that only counts, so
// the two can be compared in the same run. Prints the figures; exits 1 when a target is missed.
#include "app/App.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "calc/MWVectorUnit.h"
#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/WGraph.h"
#include "script/Engine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>
#include <cstdlib>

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

// CPU time of this thread in milliseconds: unlike wall time, it does not count the time other
// programs on a shared machine take.
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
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
  std::printf("Wall and CPU time of the call MW.DoComputeGraph (to the filled table and the drawn\n"
              "graph) and of the engine alone on the same script; best of the runs.\n");
  std::printf("%10s %9s %9s %11s %11s %7s %7s %9s %9s %11s\n", "points", "MW wall", "MW cpu",
              "engine wall", "engine cpu", "ratio", "cpu rt", "draw ms", "peak MB", "bytes/point");
  // Sizes may be named on the command line; by default the four of the targets.
  std::vector<int> sizes{1000, 100000, 1000000, 10000000};
  if (argc > 1) {
    sizes.clear();
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  }
  for (const int n : sizes) {
    // The machine is shared: the best of a few runs of each, taken in turn, is the figure.
    const int repeats = n >= 10000000 ? 1 : 5;
    double mwMs = 1e300, engineMs = 1e300, mwCpu = 1e300, engineCpu = 1e300;
    long long peak = 0;
    int rows = 0;
    bool engineOk = true;
    qint64 longestGap = 0;
    for (int r = 0; r < repeats; ++r) {
      // Start each run from an empty table so the peak belongs to this run alone.
      mw.points().clear();
      Calc::Absc = {};
      Calc::Ord = {};
      malloc_trim(0);
      mw.CombiEditNumStd1->SetValue(static_cast<std::int32_t>(n));
      mw.CEditNumXmin->SetValue(-5.0);
      mw.CEditNumXmax->SetValue(5.0);
      mw.EFFonction->setPlainText(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"));

      // A timer that should tick every 10 ms: its longest gap is how long the loop went unserved.
      QElapsedTimer sinceTick;
      QTimer ticker;
      ticker.setInterval(10);
      QObject::connect(&ticker, &QTimer::timeout,
                       [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
      watcher.progressPaints = 0;

      const long long before = statusBytes("VmRSS");
      resetPeak();
      QElapsedTimer clock;
      clock.start();
      sinceTick.start();
      ticker.start();
      double cpu = threadCpuMs();
      mw.DoComputeGraph();
      mwMs = std::min(mwMs, clock.nsecsElapsed() / 1e6);
      mwCpu = std::min(mwCpu, threadCpuMs() - cpu);
      ticker.stop();
      peak = std::max(peak, statusBytes("VmHWM") - before);
      rows = mw.tableRowCount();

      CountingHost host;
      host.answer = mw.EFArg.toStdString();
      const std::string source = mw.EFSource.toStdString();
      // The same start as the window's run (see MWVectorUnit.h), so both are timed alike.
      ClearVectorUpperState();
      clock.restart();
      cpu = threadCpuMs();
      script::run(source, host);
      engineMs = std::min(engineMs, clock.nsecsElapsed() / 1e6);
      engineCpu = std::min(engineCpu, threadCpuMs() - cpu);
      engineOk = engineOk && !host.failed && host.lines == std::size_t(n) + 3;
    }
    // The graph drawn at the end of the run is part of the call; its share, drawn once more.
    QElapsedTimer drawClock;
    drawClock.start();
    WGraph().DrawCurve();
    const double drawMs = drawClock.nsecsElapsed() / 1e6;

    const double ratio = mwMs / engineMs;
    const double cpuRatio = mwCpu / engineCpu;
    const double perPoint = double(peak) / double(n + 1);
    std::printf("%10d %9.1f %9.1f %11.1f %11.1f %7.2f %7.2f %9.1f %9.1f %11.1f\n", n, mwMs, mwCpu,
                engineMs, engineCpu, ratio, cpuRatio, drawMs, peak / 1e6, perPoint);
    if (rows != n + 1 || !engineOk) {
      std::printf("  wrong run: %d rows\n", rows);
      ok = false;
    }
    if (n >= 100000 && perPoint >= 120) ok = false;
    // On a machine shared with other work the wall times swing; the CPU times are the steady
    // figure, and the wall time is printed beside them.
    if (n == 1000000 && (mwCpu >= 1000 || cpuRatio > 2.0)) ok = false;
    if (n == 10000000) {
      std::printf("  10,000,000 points: longest wait of the event loop %lld ms, progress window "
                  "painted %d times\n",
                  static_cast<long long>(longestGap), watcher.progressPaints);
      if (watcher.progressPaints == 0) ok = false;
    }
  }
  if (std::ifstream load("/proc/loadavg"); load) {
    std::string avg;
    std::getline(load, avg);
    std::printf("load average while measuring: %s (on %d processors)\n", avg.c_str(),
                QThread::idealThreadCount());
  }
  std::printf("targets: %s\n", ok ? "met" : "MISSED");
  return ok ? 0 : 1;
}
