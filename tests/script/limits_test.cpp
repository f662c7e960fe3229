// Limits that keep a hostile or careless text from crashing the program.
#include <gtest/gtest.h>

#include <pthread.h>

#include <string>

#include "script/Engine.h"
#include "script/recording_host.h"

namespace {

TEST(Limits, DeepParenthesesAreACompileErrorNotACrash) {
  RecordingHost host;
  // 100,000 opening parentheses would nest the parse that deep, and the compiler stops at its
  // nesting limit with a single error.
  const std::string src = "Print " + std::string(100000, '(') + "1" + std::string(100000, ')');
  EXPECT_EQ(script::run(src, host), script::Outcome::CompileError);
  ASSERT_EQ(host.compileErrors.size(), 1u);
  EXPECT_EQ(host.compileErrors[0].message, "Too deeply nested");
}

TEST(Limits, DeeplyNestedBlocksAreACompileError) {
  std::string src;
  // 5,000 nested If blocks reach the same limit as parentheses.
  for (int k = 0; k < 5000; ++k) src += "If True Then\n";
  for (int k = 0; k < 5000; ++k) src += "End If\n";
  RecordingHost host;
  EXPECT_EQ(script::run(src, host), script::Outcome::CompileError);
  ASSERT_EQ(host.compileErrors.size(), 1u);
  EXPECT_EQ(host.compileErrors[0].message, "Too deeply nested");
}

// Every construct that nests in the text counts towards the same limit, so none of them can
// exhaust the stack while compiling.
TEST(Limits, DeeplyNestedCallsIndexesAndOneLineIfsAreACompileError) {
  // Builds open repeated 100,000 times, then inner, then close repeated as often.
  auto nested = [](const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int k = 0; k < 100000; ++k) s += open;
    s += inner;
    for (int k = 0; k < 100000; ++k) s += close;
    return s;
  };
  // Covers built-in calls, user function calls, list indexes on both sides of an assignment,
  // one-line Ifs, and one-line Ifs chained through Else. The one-line forms need no closing text.
  const std::string sources[] = {
      "Print " + nested("Sin(", "1", ")"),
      "Print " + nested("Twice(", "1", ")") + "\nFunction Twice(v As Double) As Double\nReturn 2 * v\nEnd Function",
      "Dim a(1) As Integer\nPrint " + nested("a(", "0", ")"),
      "Dim a(1) As Integer\na(" + nested("a(", "0", ")") + ") = 1",
      nested("If True Then ", "Print 1", ""),
      nested("If False Then Print 0 Else If True Then ", "Print 1", ""),
  };
  for (const std::string& src : sources) {
    RecordingHost host;
    // substr keeps failure messages short for these very long sources.
    EXPECT_EQ(script::run(src, host), script::Outcome::CompileError) << src.substr(0, 40);
    ASSERT_EQ(host.compileErrors.size(), 1u) << src.substr(0, 40);
    EXPECT_EQ(host.compileErrors[0].message, "Too deeply nested") << src.substr(0, 40);
  }
}

TEST(Limits, ModeratelyNestedCallsAndOneLineIfsRun) {
  auto repeat = [](const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
  };
  RecordingHost host;
  // 150 levels of Abs and 150 one-line Ifs stay under the nesting limit, so the limit lies
  // somewhere between 150 and 100,000 levels.
  EXPECT_EQ(script::run("Print " + repeat("Abs(", 150) + "-1" + repeat(")", 150) + "\n" +
                            repeat("If True Then ", 150) + "Print 2",
                        host),
            script::Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"1", "2"}));
}

// Each value of a Case list is one more comparison of the subject, as in a long expression.
TEST(Limits, AVeryLongCaseListIsACompileError) {
  // Builds the Case list 0, 1, …, values - 1. k is 999, so only a list that reaches 999 prints
  // "listed".
  auto select = [](int values) {
    std::string s = "Dim k As Integer = 999\nSelect Case k\nCase 0";
    for (int v = 1; v < values; ++v) s += ", " + std::to_string(v);
    return s + "\nPrint \"listed\"\nCase Else\nPrint \"other\"\nEnd Select";
  };
  RecordingHost longList;
  EXPECT_EQ(script::run(select(1000000), longList), script::Outcome::CompileError);
  ASSERT_EQ(longList.compileErrors.size(), 1u);
  EXPECT_EQ(longList.compileErrors[0].line, 2);
  EXPECT_EQ(longList.compileErrors[0].message, "Expression too complex");

  RecordingHost reasonable;
  EXPECT_EQ(script::run(select(1000), reasonable), script::Outcome::Done);
  EXPECT_EQ(reasonable.printed, (std::vector<std::string>{"listed"}));
}

TEST(Limits, ManyNegationsAreACompileError) {
  RecordingHost host;
  // Each unary minus nests one level, so 100,000 of them reach the nesting limit rather than the
  // complexity limit.
  EXPECT_EQ(script::run("Print " + std::string(100000, '-') + "1", host), script::Outcome::CompileError);
  EXPECT_EQ(host.compileErrors.at(0).message, "Too deeply nested");
}

TEST(Limits, AVeryLongExpressionIsACompileError) {
  std::string src = "Print 1";
  // A chain of 100,000 additions fails with a different message from the nesting cases: Expression
  // too complex.
  for (int k = 0; k < 100000; ++k) src += "+1";
  RecordingHost host;
  EXPECT_EQ(script::run(src, host), script::Outcome::CompileError);
  EXPECT_EQ(host.compileErrors.at(0).message, "Expression too complex");
}

TEST(Limits, ALongButReasonableExpressionRuns) {
  std::string src = "Print 0";
  for (int k = 0; k < 1000; ++k) src += "+1";
  RecordingHost host;
  EXPECT_EQ(script::run(src, host), script::Outcome::Done);
  // 1,000 additions stay within that limit and sum to 1000.
  EXPECT_EQ(host.printed, (std::vector<std::string>{"1000"}));
}

TEST(Limits, RecursionUpToTheLimitRuns) {
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer's frames are several times larger: the stack margin stops the run first.
  GTEST_SKIP() << "deep recursion needs the release frame size";
#endif
  RecordingHost host;
  // D(9990) nests 9,991 calls, below the 10,000-level limit.
  EXPECT_EQ(script::run("Print D(9990)\nFunction D(n As Integer) As Integer\nIf n = 0 Then Return 0\n"
                        "Return 1 + D(n - 1)\nEnd Function",
                        host),
            script::Outcome::Done);
  EXPECT_EQ(host.printed, (std::vector<std::string>{"9990"}));
}

// On a thread with a small stack the engine stops at its stack margin, before the thread's end.
void* runOnSmallStack(void* arg) {
  // pthread passes one void*, so the host travels as a pointer and is read after pthread_join.
  auto* host = static_cast<RecordingHost*>(arg);
  script::run("Print D(9990)\nFunction D(n As Integer) As Integer\nIf n = 0 Then Return 0\n"
              "Return 1 + D(n - 1)\nEnd Function",
              *host);
  return nullptr;
}

TEST(Limits, SmallThreadStackGivesStackOverflowNotACrash) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // A 2 MiB stack is too small for the same 9,991 nested calls, so the engine's stack margin has
  // to end the run.
  pthread_attr_setstacksize(&attr, 2 * 1024 * 1024);
  pthread_t thread;
  RecordingHost host;
  ASSERT_EQ(pthread_create(&thread, &attr, runOnSmallStack, &host), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  ASSERT_EQ(host.runtimeErrors.size(), 1u);
  EXPECT_EQ(host.runtimeErrors[0].message, "Stack overflow");
  EXPECT_EQ(host.runtimeErrors[0].line, 3);
}

// On a thread with a large stack (room for the limit in every build, sanitizers included) the
// count of nested calls is what stops the run: 10,000 levels.
struct DeepRun {
  // depth is the argument passed to D; host collects that run's output and errors.
  int depth;
  RecordingHost host;
};

void* runDeep(void* arg) {
  auto* run = static_cast<DeepRun*>(arg);
  script::run("Print D(" + std::to_string(run->depth) +
                  ")\nFunction D(n As Integer) As Integer\nIf n = 0 Then Return 0\nReturn 1 + D(n - 1)\nEnd Function",
              run->host);
  return nullptr;
}

TEST(Limits, NestedCallsStopAtTenThousandLevels) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  // The same 256 MiB attributes serve both runs.
  pthread_attr_setstacksize(&attr, 256 * 1024 * 1024);
  // D(n) nests n + 1 calls.
  DeepRun within{9999, {}};
  // D(10000) nests 10,001 calls, one past the limit, while D(9999) nests exactly 10,000.
  DeepRun beyond{10000, {}};
  for (DeepRun* run : {&within, &beyond}) {
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, runDeep, run), 0);
    // Each run is joined before the next starts, so both hosts are complete when read below.
    pthread_join(thread, nullptr);
  }
  pthread_attr_destroy(&attr);
  EXPECT_EQ(within.host.printed, (std::vector<std::string>{"9999"}));
  EXPECT_TRUE(within.host.runtimeErrors.empty());
  ASSERT_EQ(beyond.host.runtimeErrors.size(), 1u);
  EXPECT_EQ(beyond.host.runtimeErrors[0].message, "Stack overflow");
  EXPECT_EQ(beyond.host.runtimeErrors[0].line, 3);
}

TEST(Limits, TheLanguageHasNoWayOut) {
  // Names a program might try in order to reach files, processes or the environment.
  for (const char* src : {"Shell(\"ls\")", "Print GetEnv(\"HOME\")", "Open \"x\" For Output As 1",
                          "Kill \"file\"", "Dim f As FolderItem"}) {
    RecordingHost host;
    // Each text uses a name or statement the language does not have, so compilation fails and
    // nothing runs.
    EXPECT_EQ(script::run(src, host), script::Outcome::CompileError) << src;
  }
}

}  // namespace
