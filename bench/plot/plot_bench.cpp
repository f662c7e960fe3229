// Times MW.DoComputeGraph with the default function for growing numbers of points, headless,
// and runs the engine alone on the same generated script with a host that only counts, so
// the two can be compared in the same run. Measures the resident memory per point at the peak,
// after the run and after the table is cleared, and whether a small plot after a huge one is as
// light as a first one. On a display, starts plot_window_bench to time the largest plot in the
// real window and prints it beside the headless time. Exits 1 when a target is missed.
#include "app/App.h"
#include "calc/Calc.h"
#include "calc/PointsRecorder.h"
#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "mainwindow/MWScriptHost.h"
#include "mainwindow/PointsTableView.h"
#include "script/Engine.h"
#include "ThreadCpu.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>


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
  // The memory figures of each size, printed after the times.
  struct Memory {
    int n;
    long long peak, afterRun, afterClear;
  };
  std::vector<Memory> memory;
  long long freshSmallRss = 0;  // the whole program after its first 100,000-point plot
  int largest = 0;
  const auto setRequest = [&mw](int n) {
    mw.CombiEditNumStd1->SetValue(static_cast<std::int32_t>(n));
    mw.CEditNumXmin->SetValue(-5.0);
    mw.CEditNumXmax->SetValue(5.0);
    mw.EFFonction->setPlainText(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"));
  };
  for (const int n : sizes) {
    // The machine is shared: the best of a few runs of each, taken in turn, is the figure.
    const int repeats = n >= 10000000 ? 3 : 5;
    long long before = 0, afterRun = 0;
    double mwMs = 1e300, engineMs = 1e300, mwCpu = 1e300, engineCpu = 1e300;
    long long peak = 0;
    int rows = 0;
    bool engineOk = true;
    qint64 longestGap = 0;
    for (int r = 0; r < repeats; ++r) {
      // Start each run from an empty table, cleared as the program clears it, so the peak
      // belongs to this run alone.
      calc::StartPoints(mw.points());
      setRequest(n);

      // A timer that should tick every 10 ms: its longest gap is how long the loop went unserved.
      QElapsedTimer sinceTick;
      QTimer ticker;
      ticker.setInterval(10);
      QObject::connect(&ticker, &QTimer::timeout,
                       [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
      watcher.progressPaints = 0;

      before = statusBytes("VmRSS");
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
      afterRun = statusBytes("VmRSS");
      rows = mw.tableRowCount();

      CountingHost host;
      host.answer = mw.EFArg.toStdString();
      const std::string source = mw.EFSource.toStdString();
      // The same start as the window's run (see MWScriptHost.h), so both are timed alike.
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
    if (n == 100000 && freshSmallRss == 0) freshSmallRss = afterRun;
    // The table cleared as a new computation clears it.
    calc::StartPoints(mw.points());
    memory.push_back({n, peak, afterRun - before, statusBytes("VmRSS") - before});
    largest = std::max(largest, n);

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

  std::printf("\nResident memory per point (bytes): at the peak of the run, after the run (the\n"
              "table and the points kept), and after the table is cleared.\n");
  std::printf("%10s %11s %11s %11s\n", "points", "peak", "after run", "after clear");
  for (const Memory& m : memory) {
    const double points = m.n + 1.0;
    std::printf("%10d %11.1f %11.1f %11.1f\n", m.n, m.peak / points, m.afterRun / points,
                m.afterClear / points);
  }

  // A small plot after a huge one holds about what a first small plot holds.
  if (freshSmallRss > 0 && largest >= 1000000) {
    calc::StartPoints(mw.points());
    setRequest(100000);
    mw.DoComputeGraph();
    const long long rss = statusBytes("VmRSS");
    const double ratio = double(rss) / double(freshSmallRss);
    std::printf("program after a 100,000-point plot: %.1f MB the first time, %.1f MB after the "
                "%d-point plot (%.2fx, target <= 1.5x)\n",
                freshSmallRss / 1e6, rss / 1e6, largest, ratio);
    if (ratio > 1.5) ok = false;
  }
  calc::StartPoints(mw.points());

  // One batch of rows reaching the shown table, at its first thousand rows and at its ten
  // millionth: the view must not walk the rows it already has.
  {
    mw.show();
    QCoreApplication::processEvents();
    PointsTableModel& table = mw.points();
    calc::StartPoints(table);
    constexpr int kBatch = 4096;
    const auto addRows = [&table](int count) {
      for (int i = 0; i < count; ++i) table.appendRow("+1.23450e+0;-9.27435e-1", true);
    };
    const auto batchMs = [&] {
      double best = 1e300;
      for (int r = 0; r < 7; ++r) {
        QElapsedTimer clock;
        clock.start();
        addRows(kBatch);
        table.flush();
        mw.LB->viewport()->repaint();
        QCoreApplication::processEvents();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
      }
      return best;
    };
    addRows(1000);
    table.flush();
    const double early = batchMs();
    while (table.rowCount() < 10000000) {
      addRows(1000000);
      table.flush();
    }
    QCoreApplication::processEvents();
    const double late = batchMs();
    std::printf("one batch of %d rows into the shown table, best of 7: %.2f ms at row 1,000, "
                "%.2f ms at row 10,000,000 (%.2fx, target <= 2x)\n",
                kBatch, early, late, late / early);
    if (late > 2 * early && late - early > 1.0) ok = false;
    calc::StartPoints(table);
    mw.hide();
  }

  // The largest plot in the real window, from the click to the painted graph, against the same
  // plot headless; taken in turn, so that both meet the same load of a shared machine.
  if (largest > 0) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
      std::printf("in-program plot: skipped, no display (run under Xvfb with DISPLAY set)\n");
    } else {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      const QString program =
          QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plot_window_bench"));
      double windowMs = 1e300, windowCpu = 1e300, headlessMs = 1e300, headlessCpu = 1e300;
      QString failure;
      for (int r = 0; r < 3 && failure.isEmpty(); ++r) {
        calc::StartPoints(mw.points());
        setRequest(largest);
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadCpuMs();
        mw.DoComputeGraph();
        headlessMs = std::min(headlessMs, clock.nsecsElapsed() / 1e6);
        headlessCpu = std::min(headlessCpu, threadCpuMs() - cpu);
        calc::StartPoints(mw.points());

        QProcess window;
        window.setProcessEnvironment(env);
        window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        window.start(program, {QStringLiteral("1"), QString::number(largest)});
        window.waitForFinished(10 * 60 * 1000);
        const QString out = QString::fromUtf8(window.readAllStandardOutput());
        bool found = false;
        for (const QString& line : out.split(QLatin1Char('\n'))) {
          const QStringList f = line.split(QLatin1Char(' '));
          if (f.size() == 5 && f[0] == QLatin1String("window")) {
            windowMs = std::min(windowMs, f[2].toDouble());
            windowCpu = std::min(windowCpu, f[3].toDouble());
            found = true;
          }
        }
        if (!found) failure = out.trimmed();
      }
      if (failure.isEmpty()) {
        // As for the targets above, the CPU times are the steady figure on a shared machine.
        const double ratio = windowMs / headlessMs;
        const double cpuRatio = windowCpu / headlessCpu;
        std::printf("%d points, best of 3 taken in turn, in the program (click to painted "
                    "graph) against headless:\n  wall %.1f ms / %.1f ms = %.2fx, cpu %.1f ms / "
                    "%.1f ms = %.2fx (target at 10,000,000 points <= 1.15x)\n",
                    largest, windowMs, headlessMs, ratio, windowCpu, headlessCpu, cpuRatio);
        // The fixed cost of a first plot in a new program (the graph window made, fonts) weighs
        // on small plots; the target is the ten-million-point plot's.
        if (largest >= 10000000 && cpuRatio > 1.15) ok = false;
      } else {
        std::printf("in-program plot: no figure (%s)\n", qPrintable(failure));
        ok = false;
      }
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
