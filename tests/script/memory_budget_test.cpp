// A run that keeps adding texts stops with "Out of memory" before it takes the machine's memory;
// an ordinary plotting run stays far below the budget.
#include <gtest/gtest.h>

#include "recording_host.h"
#include "calc/ScriptTemplate.h"
#include "script/Engine.h"

namespace {

struct BudgetHost : RecordingHost {
  std::size_t budget = 0;
  std::size_t memoryBudget() override { return budget; }
};

constexpr std::size_t kMiB = std::size_t{1} << 20;

TEST(MemoryBudget, ARunThatKeepsAddingTextsStopsOnTheLineThatGrows) {
  const char* source =
      "Dim s As String = \"x\"\n"
      "Dim i As Integer\n"
      "For i = 1 To 24\n"
      "s = s + s\n"
      "Next\n"
      "Dim a(100) As String\n"
      "For i = 0 To 100\n"
      "a(i) = s + Str(i)\n"  // 101 texts of 16 MiB, far past the budget
      "Next\n"
      "Print \"done\"\n";
  BudgetHost host;
  host.budget = 256 * kMiB;
  EXPECT_EQ(script::run(source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].line, 7);
  EXPECT_EQ(host.runtimeErrors[0].message, "Out of memory");
  EXPECT_TRUE(host.printed.empty());
}

TEST(MemoryBudget, TextsHeldByDeepRecursionAreCountedToo) {
  // Every level keeps a 1 MiB text on its way back: 2,000 levels would need 2 GiB.
  const char* source =
      "Print Str(Len(G(2000)))\n"
      "Function G(n As Integer) As String\n"
      "Dim t As String = \"y\"\n"
      "Dim k As Integer\n"
      "For k = 1 To 20\n"
      "t = t + t\n"
      "Next\n"
      "If n = 0 Then Return t\n"
      "Return t + Left(G(n - 1), 1)\n"
      "End Function\n";
  BudgetHost host;
  host.budget = 256 * kMiB;
  EXPECT_EQ(script::run(source, host), script::Outcome::RuntimeError);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Out of memory");
}

TEST(MemoryBudget, APlottingRunStaysWellInsideASmallBudget) {
  std::string source(calc::ScriptTemplate);
  for (auto at = source.find("FFFFFF"); at != std::string::npos; at = source.find("FFFFFF"))
    source.replace(at, 6, "\"+#.00000e\"");
  source.replace(source.find("XXXXXX"), 6,
                 "Function F(x as double) as double\rDim D as double\r"
                 "D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)\rReturn D\rEnd Function");
  BudgetHost host;
  host.answer = "-5;5;200000";
  host.budget = 64 * kMiB;
  EXPECT_EQ(script::run(source, host), script::Outcome::Done);
  EXPECT_TRUE(host.runtimeErrors.empty());
  EXPECT_EQ(host.printed.size(), 200003u);
}

}  // namespace
