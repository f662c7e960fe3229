// A stop request ends the run soon after it is made, also when every call of a short loop does
// long work on a long argument and gives back a short result. What is measured is the time from
// the request to the end of the run, not the run's own length.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "script/Engine.h"
#include "script/recording_host.h"

namespace {

using Clock = std::chrono::steady_clock;

// Asks to stop from the moment the script prints "ready" on.
struct StopAtReady : RecordingHost {
  void print(std::string_view line) override {
    RecordingHost::print(line);
    if (line == "ready" && !requested) requested = Clock::now();
  }
  bool stopRequested() override {
    ++polls;
    return requested.has_value();
  }
  std::optional<Clock::time_point> requested;
};

// Lines 0-6 make `p` a text of 32 MiB or so: "#" doubled 25 times, then `adjust`; line 7 says
// so, and the loop of line 9 calls `call` on it four times a turn.
std::string withLongText(const std::string& adjust, const std::string& call) {
  return "Dim p As String = \"#\"\nDim k, i, n As Integer\nDim s As String\n"
         "For k = 1 To 25\n  p = p + p\nNext\n" + adjust + "\nPrint \"ready\"\n"
         "For i = 1 To 100000\n  s = " + call + " + " + call + " + " + call + " + " + call +
         "\nNext\nPrint \"not stopped\"";
}

struct Case {
  const char* name;
  std::string source;
};

const Case kCases[] = {
    {"FormatPatternOfHashes", withLongText("", "Format(i, p)")},
    {"FormatPatternOfDecimals", withLongText("p = \".\" + p", "Format(i + 0.5, p)")},
    {"FormatPatternTextAround", withLongText("p = \"x\" + p + \"0x\"", "Format(i, p)")},
    {"InStrLongFind", withLongText("", "Str(InStr(\"abc\", p))")},
    {"CountFieldsLongSeparator", withLongText("", "Str(CountFields(\"abc\", p))")},
    {"NthFieldLongSeparator", withLongText("", "NthField(\"abc\", p, 2)")},
    {"ReplaceAllLongFind", withLongText("", "ReplaceAll(\"abc\", p, \"x\")")},
};

class StopDelay : public testing::TestWithParam<Case> {};

TEST_P(StopDelay, TheRunEndsWithinASecondOfTheRequest) {
  StopAtReady host;
  const script::Outcome outcome = script::run(GetParam().source, host);
  const Clock::time_point ended = Clock::now();
  EXPECT_EQ(outcome, script::Outcome::RuntimeError);
  ASSERT_TRUE(host.requested.has_value());
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 9);   // in the loop, not after it
  const auto delay = std::chrono::duration_cast<std::chrono::milliseconds>(ended - *host.requested);
  EXPECT_LT(delay.count(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Table, StopDelay, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& i) { return i.param.name; });

}  // namespace
