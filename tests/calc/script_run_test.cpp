/*
 * Runs generated scripts through script::run with a host that answers Input with a fixed argument
 * line and records printed lines and the line numbers of compile and runtime errors. The tests
 * check the sampled points printed for the default function and a whole user function with mixed
 * line ends. They also check that reported error lines lead GetErrorAtLine to the user's faulty
 * line.
 */
#include "calc/ScriptGeneration.h"
#include "calc/ScriptLines.h"

#include "script/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Answers the argument line and records what the script does.
class RecordingHost : public script::Host {
public:
  explicit RecordingHost(std::string arguments) : arguments_(std::move(arguments)) {}
  std::string input(std::string_view) override { return arguments_; }
  void print(std::string_view line) override { printed.emplace_back(line); }
  void compileError(int line, int, std::string_view) override { compileLine = line; }
  void runtimeError(int line, std::string_view) override { runtimeLine = line; }

  std::vector<std::string> printed;
  // Both error lines stay -1 unless the engine reports that kind of error.
  int compileLine = -1;
  int runtimeLine = -1;

private:
  std::string arguments_;
};

// Generates the script and passes its UTF-8 bytes to the engine, with a default of 5 decimals.
script::Outcome RunGenerated(const QString& functionText, RecordingHost& host, int decimals = 5) {
  const QByteArray source = calc::GenerateScript(functionText, decimals).toUtf8();
  return script::run(std::string_view(source.constData(), static_cast<std::size_t>(source.size())),
                     host);
}

// The arguments -5;5;100 give xmin, xmax and NbrPt, so dx = 0.1 and i runs from 0 to 100
// inclusive. That makes 101 points between start and end, 103 lines in all, and index 51 is x = 0.
TEST(GeneratedScriptRun, DefaultFunctionPrintsStart101PointsEnd) {
  RecordingHost host("-5;5;100");
  ASSERT_EQ(RunGenerated(QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"), host),
            script::Outcome::Done);
  ASSERT_EQ(host.printed.size(), 103u);
  EXPECT_EQ(host.printed.front(), "start");
  EXPECT_EQ(host.printed[1], "-5.00000e+0;+9.87632e-1");
  EXPECT_EQ(host.printed[2], "-4.90000e+0;+1.03360e+0");
  EXPECT_EQ(host.printed[51], "+0.00000e+0;+2.84147e-1");
  EXPECT_EQ(host.printed[101], "+5.00000e+0;-9.76486e-1");
  EXPECT_EQ(host.printed.back(), "end");
}

// The arguments 0;2;2 give dx = 1, so x takes 0, 1 and 2, and each value is printed with 2
// decimals.
TEST(GeneratedScriptRun, WholeUserFunctionWithItsOwnLineEnds) {
  RecordingHost host("0;2;2");
  const QString text = QStringLiteral(
      "' absolute value\r\nFunction F(x as double) as double\n  If x < 1 Then\r\n    Return -x\n"
      "  End If\n  Return x\nEnd Function");
  ASSERT_EQ(RunGenerated(text, host, 2), script::Outcome::Done);
  ASSERT_EQ(host.printed.size(), 5u);
  EXPECT_EQ(host.printed[1], "+0.00e+0;+0.00e+0");
  EXPECT_EQ(host.printed[2], "+1.00e+0;+1.00e+0");
  EXPECT_EQ(host.printed[3], "+2.00e+0;+2.00e+0");
}

TEST(GeneratedScriptRun, ReportedLinesPointAtTheUsersLines) {
  // A user text of several lines with mixed line ends: the engine's line numbers index the
  // stored script, so the message shows the faulty line itself.
  {
    RecordingHost host("0;1;10");
    const QString text = QStringLiteral("1\r\nD = D +* 2\nD = D - 1");
    EXPECT_EQ(RunGenerated(text, host), script::Outcome::CompileError);
    const QString script = calc::GenerateScript(text, 5);
    EXPECT_EQ(calc::GetErrorAtLine(script, host.compileLine), QStringLiteral("D = D +* 2"));
  }
  {
    RecordingHost host("0;1;10");
    const QString text = QStringLiteral("1\r\nDim k As Integer\r\nk = 0\nk = 7 \\ k\nD = k");
    EXPECT_EQ(RunGenerated(text, host), script::Outcome::RuntimeError);
    const QString script = calc::GenerateScript(text, 5);
    EXPECT_EQ(calc::GetErrorAtLine(script, host.runtimeLine), QStringLiteral("k = 7 \\ k"));
    EXPECT_EQ(host.printed, std::vector<std::string>{"start"});
  }
}

}  // namespace
