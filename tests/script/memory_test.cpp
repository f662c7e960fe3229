// The plotting script allocates nothing per point: the number of heap allocations of a run does
// not grow with the number of points.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "calc/ScriptTemplate.h"
#include "script/Engine.h"

namespace {
std::atomic<long> gAllocations{0};
std::atomic<long long> gBytes{0};
}

void* operator new(std::size_t size) {
  ++gAllocations;
  gBytes += static_cast<long long>(size);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class CountingHost : public script::Host {
public:
  explicit CountingHost(std::string answer) : answer_(std::move(answer)) {}
  std::string input(std::string_view) override { return answer_; }
  void print(std::string_view line) override { bytes += line.size(); ++lines; }
  void compileError(int, int, std::string_view) override { ADD_FAILURE() << "compile error"; }
  void runtimeError(int, std::string_view) override { ADD_FAILURE() << "runtime error"; }
  std::size_t bytes = 0;
  long lines = 0;

private:
  std::string answer_;
};

std::string plottingScript(const std::string& functionPart) {
  std::string s(calc::ScriptTemplate);
  for (auto at = s.find("FFFFFF"); at != std::string::npos; at = s.find("FFFFFF"))
    s.replace(at, 6, "\"+#.00000e\"");
  s.replace(s.find("XXXXXX"), 6, functionPart);
  return s;
}

long allocationsOfRun(script::Program& program, long points) {
  CountingHost host("-5;5;" + std::to_string(points));
  const long before = gAllocations.load();
  EXPECT_EQ(script::execute(program, host), script::Outcome::Done);
  const long used = gAllocations.load() - before;
  EXPECT_EQ(host.lines, points + 3);
  return used;
}

TEST(Memory, PlottingRunAllocatesNothingPerPoint) {
  const std::string functions[] = {
      "Function F(x as double) as double\rDim D as double\rD = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)\rReturn D\rEnd Function",
      // A user function with its own text work and recursion.
      "Function F(x as double) as double\r  Dim s As String = \"v\" + Format(x, \"#.00\")\r"
      "  Return Len(s) + G(3)\rEnd Function\rFunction G(n As Integer) As Integer\r"
      "  If n = 0 Then Return 0\r  Return 1 + G(n - 1)\rEnd Function",
  };
  for (const std::string& f : functions) {
    CountingHost host("");
    auto program = script::compile(plottingScript(f), host);
    ASSERT_NE(program, nullptr);
    const long few = allocationsOfRun(*program, 1000);
    const long many = allocationsOfRun(*program, 50000);
    EXPECT_LE(many, few + 5) << f;
  }
}

// Joining long literals must not keep every partial text of the chain: a document's function
// text of a few MiB would need gigabytes to compile.
TEST(Memory, CompilingAChainOfLongLiteralsTakesMemoryInProportionToTheText) {
  const std::string literal = "\"" + std::string(4000, 'x') + "\"";
  std::string source = "Dim s As String\ns = " + literal;
  for (int k = 1; k < 300; ++k) source += " + " + literal;
  source += "\nPrint Len(s)";
  CountingHost host("");
  const long long before = gBytes.load();
  auto program = script::compile(source, host);
  const long long used = gBytes.load() - before;
  ASSERT_NE(program, nullptr);
  EXPECT_LT(used, 20 * static_cast<long long>(source.size()));
  ASSERT_EQ(script::execute(*program, host), script::Outcome::Done);
  EXPECT_EQ(host.lines, 1);
}

}  // namespace
