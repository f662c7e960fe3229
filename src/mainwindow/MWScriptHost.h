#pragma once
#include "script/Engine.h"

#include <QElapsedTimer>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class QProgressDialog;
class TMW;

// The host side of one run of the generated script: hands the engine its input, passes every
// printed line and error to the main window's handlers, and keeps the window alive during a
// long run: rows go to the table in batches, the window repaints, and after about a second a
// window-modal progress window offers Cancel, which the engine sees through stopRequested().
class MWScriptHost final : public script::Host {
public:
  explicit MWScriptHost(TMW& window);
  ~MWScriptHost() override;

  // Compiles and runs the script; returns when the run has ended, whatever its end.
  // expectedLines: how many point lines the request should print (for the progress window).
  script::Outcome runScript(const QString& source, std::size_t expectedLines);

  // The user pressed Cancel during the last run.
  bool cancelled() const { return cancelled_; }
  // Point lines printed since the run began.
  std::size_t pointsPrinted() const { return pointsPrinted_; }

  std::string input(std::string_view prompt) override;
  void print(std::string_view line) override;
  void compileError(int line, int number, std::string_view message) override;
  void runtimeError(int line, std::string_view error) override;
  bool stopRequested() override;

  // Timings of the keep-alive, in milliseconds and in prints between two looks at the clock.
  static constexpr std::int64_t kProgressAfterMs = 1000;
  static constexpr std::int64_t kPumpEveryMs = 50;
  static constexpr unsigned kPrintsPerClockLook = 4096;
  std::int64_t progressAfterMs = kProgressAfterMs;  // tests shorten them
  std::int64_t pumpEveryMs = kPumpEveryMs;

private:
  void keepAlive();
  void showProgress();
  void noteCancel();

  TMW& window_;
  QElapsedTimer clock_;
  std::int64_t lastPumpMs_ = 0;
  unsigned printsSinceLook_ = 0;
  bool cancelled_ = false;
  std::size_t expectedLines_ = 0;
  std::size_t pointsPrinted_ = 0;
  std::unique_ptr<QProgressDialog> progress_;
  bool progressBeforeWindow_ = false;  // shown while the main window was still hidden
};

// Window-system and painting code can return with the upper halves of the AVX registers in use.
// Until something clears them, every SSE instruction of the script engine pays a transition
// penalty (the default plot ran three times slower after a window had been shown). The run
// clears them when it starts and each time it comes back from the event loop.
void ClearVectorUpperState();
