// A long run can be stopped: the host is polled at backward jumps and calls, at a cheap rate.
#include <gtest/gtest.h>

#include <string>

#include "script/Engine.h"
#include "script/recording_host.h"

namespace {

struct StopCase {
  const char* name;
  const char* source;
  int line;   // where the stop is reported
};

const StopCase kEndless[] = {
    {"Do", "Dim n As Integer\nDo\n  n = n + 1\nLoop", 2},
    {"While", "Dim n As Integer\nWhile True\n  n = n + 1\nWend", 2},
    {"ForWithStepZero", "Dim k As Integer\nFor k = 1 To 2 Step 0\n  k = k\nNext", 2},
    {"Recursion", "Print R(1)\nFunction R(n As Integer) As Integer\n  If n > 0 Then Return R(n)\n  Return 0\nEnd Function",
     2},
};

class EndlessRun : public testing::TestWithParam<StopCase> {};

TEST_P(EndlessRun, EndsAtAStopRequestOnTheCurrentLine) {
  RecordingHost host;
  host.stopAfterPolls = 3;
  EXPECT_EQ(script::run(GetParam().source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, GetParam().line);
  EXPECT_EQ(host.polls, 4);
}

INSTANTIATE_TEST_SUITE_P(Table, EndlessRun, testing::ValuesIn(kEndless),
                         [](const testing::TestParamInfo<StopCase>& i) { return i.param.name; });

TEST(StopRequest, PolledAtACheapRateNotAtEveryIteration) {
  RecordingHost host;
  EXPECT_EQ(script::run("Dim k, n As Integer\nFor k = 1 To 100000\n  n = n + k Mod 3\nNext\nPrint n", host),
            script::Outcome::Done);
  EXPECT_GT(host.polls, 10);      // a long loop is polled now and then...
  EXPECT_LT(host.polls, 1000);    // ...but not at each of its 100000 turns
}

TEST(StopRequest, AShortRunNeedNotPoll) {
  RecordingHost host;
  host.stopAfterPolls = 0;   // would stop at the first poll
  EXPECT_EQ(script::run("Dim k As Integer\nFor k = 1 To 10\nNext\nPrint k", host), script::Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"11"}));
}

// A loop or a function whose text is long runs long between two jumps: its turns count for more,
// so the host is asked after a few turns, not after a thousand.
std::string lines(const char* line, int times) {
  std::string out;
  for (int k = 0; k < times; ++k) out += line;
  return out;
}

const std::string kLongBody = lines("  n = n + 1\n", 2000);

const struct LongBody {
  const char* name;
  std::string source;
} kLongBodies[] = {
    {"For", "Dim i, n As Integer\nFor i = 1 To 100000\n  Print \"turn\"\n" + kLongBody + "Next"},
    {"Do", "Dim n As Integer\nDo\n  Print \"turn\"\n" + kLongBody + "Loop Until n < 0"},
    {"While", "Dim n As Integer\nWhile n >= 0\n  Print \"turn\"\n" + kLongBody + "Wend"},
    {"Function", "Dim i, n As Integer\nFor i = 1 To 100000\n  Print \"turn\"\n  n = Bump(n)\nNext\n"
                 "Function Bump(n As Integer) As Integer\n" + kLongBody + "  Return n\nEnd Function"},
};

class LongBodyRun : public testing::TestWithParam<LongBody> {};

TEST_P(LongBodyRun, IsAskedAfterAFewTurns) {
  RecordingHost host;
  host.stopAfterPolls = 0;
  EXPECT_EQ(script::run(GetParam().source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_GE(host.printed.size(), 1u);
  EXPECT_LE(host.printed.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Table, LongBodyRun, testing::ValuesIn(kLongBodies),
                         [](const testing::TestParamInfo<LongBody>& i) { return i.param.name; });

}  // namespace
