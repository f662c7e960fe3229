#include "mainwindow/MWScriptHost.h"

#include "calc/PointsTableModel.h"
#include "mainwindow/MW.h"
#include "ui/RovezBasic.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

#include <algorithm>
#include <limits>

MWScriptHost::MWScriptHost(TMW& window) : window_(window) {}

MWScriptHost::~MWScriptHost() = default;

script::Outcome MWScriptHost::runScript(const QString& source, std::size_t expectedLines) {
  cancelled_ = false;
  pointsPrinted_ = 0;
  printsSinceLook_ = 0;
  lastPumpMs_ = 0;
  expectedLines_ = std::min<std::size_t>(expectedLines, std::numeric_limits<int>::max());
  clock_.start();
  // However the run ends, the table shows every row printed and the progress window goes.
  struct EndOfRun {
    MWScriptHost& host;
    ~EndOfRun() {
      host.window_.points().flush();
      host.progress_.reset();
    }
  } endOfRun{*this};
  const std::string utf8 = source.toStdString();
  ClearVectorUpperState();
  return script::run(utf8, *this);
}

std::string MWScriptHost::input(std::string_view prompt) {
  return window_.myScript_Input(QString::fromUtf8(prompt.data(), qsizetype(prompt.size())))
      .toStdString();
}

void MWScriptHost::print(std::string_view line) {
  ++pointsPrinted_;
  window_.myScript_Print(line);
  if (++printsSinceLook_ >= kPrintsPerClockLook) {
    printsSinceLook_ = 0;
    keepAlive();
  }
}

void MWScriptHost::compileError(int line, int number, std::string_view message) {
  window_.points().flush();
  progress_.reset();
  window_.myScript_CompilerError(line, number, message);
}

void MWScriptHost::runtimeError(int line, std::string_view error) {
  window_.points().flush();
  progress_.reset();
  // The stop the user asked for ends the run as an error; the rows stay and no box is shown.
  if (cancelled_) return;
  window_.myScript_RuntimeError(line, error);
}

bool MWScriptHost::stopRequested() {
  keepAlive();
  return cancelled_;
}

void MWScriptHost::noteCancel() {
  if (progress_ && progress_->wasCanceled()) cancelled_ = true;
}

void MWScriptHost::keepAlive() {
  const std::int64_t now = clock_.elapsed();
  if (now - lastPumpMs_ < pumpEveryMs) return;
  lastPumpMs_ = now;
  window_.points().flush();
  if (!progress_ && now >= progressAfterMs) showProgress();
  if (progress_) {
    const auto shown = std::min<std::size_t>(pointsPrinted_, expectedLines_);
    progress_->setLabelText(QStringLiteral("%1 / %2").arg(shown).arg(expectedLines_));
    progress_->setValue(static_cast<int>(shown));
    // The progress window is window-modal: the main window takes no input until the run ends.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    noteCancel();
    // The main window shown at the end of the splash covers a progress window shown before
    // it; bring the progress window back on top, where its Cancel can be reached.
    if (progress_ && progressBeforeWindow_ && window_.isVisible()) {
      progressBeforeWindow_ = false;
      progress_->raise();
      progress_->activateWindow();
    }
  } else {
    // Before the progress window shows, repaint only: no click may start a second run.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  ClearVectorUpperState();
}

void MWScriptHost::showProgress() {
  const int maximum = static_cast<int>(expectedLines_);
  progress_ = std::make_unique<QProgressDialog>(QString(), RovezBasic::StrCancel, 0, maximum, &window_);
  progress_->setWindowModality(Qt::WindowModal);
  progress_->setAutoReset(false);
  progress_->setAutoClose(false);
  progress_->setMinimumDuration(0);
  QObject::connect(progress_.get(), &QProgressDialog::canceled, [this] { cancelled_ = true; });
  progressBeforeWindow_ = !window_.isVisible();
  progress_->show();
}

void ClearVectorUpperState() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  // The program is built for plain x86-64: the compiler keeps no value in the upper halves, so
  // zeroing them loses nothing. Without AVX the instruction does not exist and is not needed.
  static const bool hasAvx = __builtin_cpu_supports("avx");
  if (hasAvx) asm volatile("vzeroupper");
#endif
}
