// A built-in that goes through a long text asks the host now and then, so a stop request ends
// one long call, or a short loop of them, on the built-in's line.
#include <gtest/gtest.h>

#include <string>

#include "script/Engine.h"
#include "script/recording_host.h"

namespace {

// Lines 0-4 build a text of 16 MiB (eight bytes doubled 21 times) with few backward jumps.
const char* kBuild = "Dim s As String = \"abcdefgh\"\nDim k As Integer\nFor k = 1 To 21\n  s = s + s\nNext\n";

std::string withLongText(const std::string& call) { return kBuild + ("Print " + call + "\nPrint \"after\""); }

// Polls made by a script that ends normally (building long texts counts as work too).
int pollsOf(const std::string& source) {
  RecordingHost host;
  EXPECT_EQ(script::run(source, host), script::Outcome::Done);
  return host.polls;
}

int pollsToBuild() { return pollsOf(kBuild); }

struct Call {
  const char* name;
  const char* call;
  const char* printed;
};

const Call kLongCalls[] = {
    {"InStr", "InStr(s, \"x\")", "0"},
    {"InStrFrom", "InStr(3, s, \"ax\")", "0"},
    {"ReplaceAll", "Len(ReplaceAll(s, \"x\", \"y\"))", "16777216"},
    {"NthField", "NthField(s, \"x\", 2)", ""},
    {"CountFields", "CountFields(s, \"hab\" + \"x\")", "1"},
    {"Len", "Len(s)", "16777216"},
    {"Mid", "Mid(s, 16000000, 1)", "h"},
    {"Right", "Right(s, 1)", "h"},
    {"Left", "Len(Left(s, 1)) + Len(Left(s, 16000000))", "16000001"},
    {"UpperCase", "Right(UpperCase(s), 2)", "GH"},
    {"Val", "Val(s)", "0"},
    // A short text with a long argument: the work is in the argument, the result is short.
    {"InStrLongFind", "InStr(\"abc\", s)", "0"},
    {"CountFieldsLongSeparator", "CountFields(\"abc\", s)", "1"},
    {"NthFieldLongSeparator", "NthField(\"abc\", s, 1)", "abc"},
    {"ReplaceAllLongFind", "ReplaceAll(\"abc\", s, \"x\")", "abc"},
    {"ReplaceAllLongReplacement", "Len(ReplaceAll(\"a;b\", \";\", s))", "16777218"},
    {"FormatLongPattern", "Len(Format(2, s))", "16777217"},
};

class LongCall : public testing::TestWithParam<Call> {};

TEST_P(LongCall, StopsOnItsLine) {
  RecordingHost host;
  host.stopAfterPolls = pollsToBuild();
  EXPECT_EQ(script::run(withLongText(GetParam().call), host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 5);
  EXPECT_TRUE(host.printed.empty());
}

TEST_P(LongCall, RunsToTheEndWithoutAStop) {
  RecordingHost host;
  EXPECT_EQ(script::run(withLongText(GetParam().call), host), script::Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{GetParam().printed, "after"}));
  EXPECT_GE(host.polls, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, LongCall, testing::ValuesIn(kLongCalls),
                         [](const testing::TestParamInfo<Call>& i) { return i.param.name; });

TEST(LongBuiltins, AShortLoopOfLongCallsStops) {
  // 100 turns are far fewer than the backward jumps between two polls; the work of the calls
  // (1 MiB each) brings the polls.
  const char* source =
      "Dim s As String = \"abcdefgh\"\nDim k, n As Integer\nFor k = 1 To 17\n  s = s + s\nNext\n"
      "For k = 1 To 100\n  n = n + CountFields(s, \";\")\nNext\nPrint n";
  RecordingHost host;
  host.stopAfterPolls = 3;
  EXPECT_EQ(script::run(source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 6);
  EXPECT_EQ(host.polls, 4);
}

TEST(LongBuiltins, AFewStatementsJoiningLongTextsStop) {
  // No loop at all after the text is built: joining 16 MiB texts is what polls.
  RecordingHost host;
  host.stopAfterPolls = pollsToBuild();
  EXPECT_EQ(script::run(std::string(kBuild) + "Dim t As String\nt = s + s\nPrint Len(t)", host),
            script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 6);
}

TEST(LongBuiltins, AShortLoopComparingLongTextsStops) {
  const std::string copied = std::string(kBuild) + "Dim n As Integer\nDim t As String\nt = s\n";
  RecordingHost host;
  host.stopAfterPolls = pollsOf(copied);
  EXPECT_EQ(script::run(copied + "For k = 1 To 100\n  If s = t Then n = n + 1\nNext", host),
            script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 9);
}

TEST(LongBuiltins, AShortLoopMakingLongListsStops) {
  RecordingHost host;
  host.stopAfterPolls = 2;
  EXPECT_EQ(script::run("Dim v() As Double\nDim k As Integer\nFor k = 1 To 100\n  ReDim v(4000000)\nNext", host),
            script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stopped by the user");
  EXPECT_EQ(host.runtimeErrors[0].line, 3);
}

TEST(LongBuiltins, ShortTextsAreNotPolledMoreOften) {
  RecordingHost host;
  host.stopAfterPolls = 0;
  EXPECT_EQ(script::run("Dim k, n As Integer\nFor k = 1 To 500\n  n = n + InStr(\"abc;def\", \"DEF\") + "
                        "CountFields(\"a;b\", \";\") + Len(Mid(\"abcdef\", 2, 3))\nNext\nPrint n",
                        host),
            script::Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"5000"}));
  EXPECT_EQ(host.polls, 0);
}

}  // namespace
