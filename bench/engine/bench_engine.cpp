// Times the engine on the plotting script against Lua 5.4 running the same program.
//   bench_engine [points] [heavy points]
// Prints, for the default function and for a heavy user function: our time, Lua's time and
// the ratio ours/Lua; the compile time of the script; the memory growth during our run.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/ScriptTemplate.h"
#include "script/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

class CountingHost final : public script::Host {
public:
  explicit CountingHost(std::string answer) : answer_(std::move(answer)) {}
  std::string input(std::string_view) override { return answer_; }
  void print(std::string_view line) override {
    bytes += line.size() + 1;
    ++lines;
  }
  void compileError(int line, int, std::string_view message) override {
    std::fprintf(stderr, "compile error at line %d: %.*s\n", line, int(message.size()), message.data());
  }
  void runtimeError(int line, std::string_view error) override {
    std::fprintf(stderr, "runtime error at line %d: %.*s\n", line, int(error.size()), error.data());
  }
  std::size_t bytes = 0;
  std::size_t lines = 0;

private:
  std::string answer_;
};

std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

std::string generate(std::string_view functionPart) {
  std::string s = replaceAll(std::string(calc::ScriptTemplate), calc::ValuePatternPlaceholder, "\"+#.00000e\"");
  return replaceAll(s, calc::FunctionPlaceholder, functionPart);
}

const char* const kDefaultFunction =
    "Function F(x as double) as double\r"
    "Dim D as double\r"
    "D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)\r"
    "Return D\r"
    "End Function";

const char* const kHeavyFunction =
    "Function F(x as double) as double\r"
    "  Dim s, t As Double\r"
    "  Dim k As Integer\r"
    "  s = 1\r"
    "  t = 1\r"
    "  For k = 1 To 50\r"
    "    t = t * x / k\r"
    "    If k Mod 2 = 0 Then\r"
    "      s = s + t\r"
    "    Else\r"
    "      s = s - t\r"
    "    End If\r"
    "  Next\r"
    "  Return s\r"
    "End Function";

long residentKiB() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  long size = 0, resident = 0;
  const int got = std::fscanf(f, "%ld %ld", &size, &resident);
  std::fclose(f);
  return got == 2 ? resident * 4 : -1;
}

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

double runOurs(const std::string& script, const std::string& args, long* growthKiB) {
  CountingHost host(args);
  const auto t0 = Clock::now();
  auto program = script::compile(script, host);
  if (!program) std::exit(1);
  const long before = residentKiB();
  if (script::execute(*program, host) != script::Outcome::Done) std::exit(1);
  const long after = residentKiB();
  const auto t1 = Clock::now();
  *growthKiB = after - before;
  return seconds(t0, t1);
}

// Lua's wall time for the same program, its output to /dev/null; negative when Lua is absent.
double runLua(const char* file, const std::string& args) {
  const std::string lua = ORDINATA_LUA;
  if (lua.empty()) return -1;
  const std::string cmd = "'" + lua + "' '" + std::string(ORDINATA_BENCH_REFERENCE) + "/" + file + "' '" + args + "' > /dev/null";
  const auto t0 = Clock::now();
  const int rc = std::system(cmd.c_str());
  const auto t1 = Clock::now();
  if (rc != 0) return -1;
  return seconds(t0, t1);
}

void compare(const char* title, const std::string& script, const char* luaFile, long points) {
  const std::string args = "-5;5;" + std::to_string(points);
  long growth = 0;
  double ours = 1e300;
  for (int k = 0; k < 3; ++k) ours = std::min(ours, runOurs(script, args, &growth));
  double lua = 1e300;
  for (int k = 0; k < 3; ++k) {
    const double t = runLua(luaFile, args);
    if (t < 0) { lua = -1; break; }
    lua = std::min(lua, t);
  }
  std::printf("%s, %ld points:\n", title, points);
  std::printf("  engine   %8.3f s   (memory growth during the run: %ld KiB)\n", ours, growth);
  if (lua < 0) {
    std::printf("  lua5.4   not found: Lua side skipped\n");
  } else {
    std::printf("  lua5.4   %8.3f s\n", lua);
    std::printf("  ratio engine/lua: %.2f %s\n", ours / lua, ours <= lua ? "(target <= 1.0 met)" : "(target <= 1.0 MISSED)");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long points = argc > 1 ? std::atol(argv[1]) : 1000000;
  const long heavyPoints = argc > 2 ? std::atol(argv[2]) : 100000;
  const std::string plain = generate(kDefaultFunction);
  const std::string heavy = generate(kHeavyFunction);

  CountingHost host("");
  const int rounds = 1000;
  const auto t0 = Clock::now();
  for (int k = 0; k < rounds; ++k) {
    auto p = script::compile(plain, host);
    if (!p) return 1;
  }
  const double compileMs = seconds(t0, Clock::now()) * 1000 / rounds;
  std::printf("compile of the plotting script: %.4f ms (target < 1 ms)\n", compileMs);

  compare("default function", plain, "template.lua", points);
  compare("heavy function (50-term loop)", heavy, "heavy.lua", heavyPoints);
  return 0;
}
