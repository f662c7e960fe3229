// The engine's host protocol: callbacks, outcomes, reuse of a compiled program.
#include <gtest/gtest.h>

#include "script/Engine.h"
#include "script/recording_host.h"

using script::Outcome;

TEST(EngineApi, InputAndPrintArriveInProgramOrder) {
  RecordingHost host;
  // The host gives this answer to every Input, so NthField of "1;2" by ";" at position 2 prints
  // "2".
  host.answer = "1;2";
  const Outcome o = script::run(
      "Print \"a\"\n"
      "Dim s As String = Input(\"values?\")\n"
      "Print NthField(s, \";\", 2)\n",
      host);
  EXPECT_EQ(o, Outcome::Done);
  // events interleaves the print and input callbacks in the order the program made them.
  EXPECT_EQ(host.events, (std::vector<std::string>{"print:a", "input:values?", "print:2"}));
  EXPECT_TRUE(host.compileErrors.empty());
  EXPECT_TRUE(host.runtimeErrors.empty());
}

TEST(EngineApi, CompileErrorGivesNoProgramAndRunsNothing) {
  RecordingHost host;
  auto program = script::compile("Print \"before\"\nPrint 1 +\nPrint \"after\"", host);
  EXPECT_EQ(program, nullptr);
  ASSERT_EQ(host.compileErrors.size(), 1u);
  EXPECT_EQ(host.compileErrors[0].line, 1);
  EXPECT_NE(host.compileErrors[0].number, 0);
  EXPECT_TRUE(host.printed.empty());
  // run compiles first, so an undeclared name such as x ends it with CompileError before anything
  // executes.
  EXPECT_EQ(script::run("x = 1", host), Outcome::CompileError);
}

TEST(EngineApi, RuntimeErrorKeepsWhatWasPrinted) {
  RecordingHost host;
  const Outcome o = script::run("Dim z As Integer\nPrint \"one\"\nPrint 1 \\ z\nPrint \"two\"", host);
  EXPECT_EQ(o, Outcome::RuntimeError);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"one"}));
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].line, 2);
  EXPECT_EQ(host.runtimeErrors[0].message, "Division by zero");
}

TEST(EngineApi, ProgramRunsAgainFromFreshVariables) {
  RecordingHost host;
  auto program = script::compile(
      "Dim n As Integer\nDim s As String\nn = n + 1\ns = s + \"x\"\nPrint Str(n) + s + Str(Count())\n"
      "Function Count() As Integer\n  Dim c As Integer\n  c = c + 1\n  Return c\nEnd Function",
      host);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(script::execute(*program, host), Outcome::Done);
  EXPECT_EQ(script::execute(*program, host), Outcome::Done);
  // Each execute starts n, s and the function's c from their defaults, so both runs print "1x1".
  // If n and s kept their values, the second run would print "2xx1".
  EXPECT_EQ(host.printed, (std::vector<std::string>{"1x1", "1x1"}));
}

TEST(EngineApi, ProgramRunsAgainAfterARuntimeErrorDeepInRecursion) {
  RecordingHost host;
  auto program = script::compile(
      "Print Down(3)\n"
      "Function Down(n As Integer) As Integer\n"
      "  If n = 0 Then Return 10 \\ n\n"
      "  Return Down(n - 1) + 1\n"
      "End Function",
      host);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(script::execute(*program, host), Outcome::RuntimeError);
  EXPECT_EQ(script::execute(*program, host), Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 2u);
  EXPECT_EQ(host.runtimeErrors[1].line, 2);
}

TEST(EngineApi, EveryInputGetsTheHostsAnswer) {
  RecordingHost host;
  host.answer = "same";
  // A bare Input with no prompt passes an empty prompt to the host.
  EXPECT_EQ(script::run("Print Input(\"a\") + Input(\"b\") + Input", host), Outcome::Done);
  EXPECT_EQ(host.prompts, (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(host.printed, (std::vector<std::string>{"samesamesame"}));
}

TEST(EngineApi, EmptyAndCommentOnlyProgramsDoNothing) {
  // Covers the empty text, line ends alone, an apostrophe comment and a Rem line ended by CRLF.
  for (const char* src : {"", "\n\n", "' only a comment", "Rem nothing\r\n"}) {
    RecordingHost host;
    EXPECT_EQ(script::run(src, host), Outcome::Done) << src;
    EXPECT_TRUE(host.events.empty());
  }
}

TEST(EngineApi, ListMemoryIsCountedAfreshAtEveryRun) {
  // Each run holds 24 lists of 1,000,001 Doubles at most: within the limit every time.
  RecordingHost host;
  auto program = script::compile(
      "Print F(24)\n"
      "Function F(n As Integer) As Integer\n"
      "  Dim a(1000000) As Double\n"
      "  If n = 1 Then Return 1\n"
      "  Return F(n - 1) + 1\n"
      "End Function",
      host);
  ASSERT_NE(program, nullptr);
  // At 8 bytes per Double, each run holds about 24 × 8 MB = 192 MB of lists. Every run prints 24
  // with no runtime error, so earlier runs' lists are not counted against later ones.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(script::execute(*program, host), Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"24", "24", "24"}));
  EXPECT_TRUE(host.runtimeErrors.empty());
}
