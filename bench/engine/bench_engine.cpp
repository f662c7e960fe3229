// Times the engine on the plotting script against Lua 5.4 and LuaJIT running the same program.
//   bench_engine [points] [heavy points]
// For the default function and for a heavy user function (a loop of 50 terms), each figure is
// printed next to its references from the same run:
//   in process     the engine's compile + run inside this program; Lua's own os.clock() around
//                  its script (CPU seconds, the only fine clock Lua has)
//   whole process  ordinata-basic, lua5.4 and luajit started on the same script and the same
//                  input, output to /dev/null: wall seconds and CPU seconds (user + system)
// Every time is the best of three runs. Lua and LuaJIT are looked up on PATH when the bench
// runs (scripts/bench installs them); a missing one is skipped with a note.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ScriptTemplate.h"
#include "script/Engine.h"

// The process environment, handed to posix_spawn so that each child inherits this bench's
// variables, PATH among them.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Host for the in-process runs: it gives the same answer to every input prompt, adds each printed
// line's length plus one (for its line end) to bytes, and reports compile and runtime errors on
// standard error.
class CountingHost final : public script::Host {
public:
  explicit CountingHost(std::string answer) : answer_(std::move(answer)) {}
  std::string input(std::string_view) override { return answer_; }
  void print(std::string_view line) override { bytes += line.size() + 1; }
  void compileError(int line, int, std::string_view message) override {
    std::fprintf(stderr, "compile error at line %d: %.*s\n", line, int(message.size()), message.data());
  }
  void runtimeError(int line, std::string_view error) override {
    std::fprintf(stderr, "runtime error at line %d: %.*s\n", line, int(error.size()), error.data());
  }
  std::size_t bytes = 0;

private:
  std::string answer_;
};

// The search resumes just past the inserted text, so a replacement that contains from is not
// scanned again; replaceAll("aXbX", "X", "YY") gives "aYYbX" after the first match at 1, resumes
// at 3, and ends with "aYYbYY".
std::string replaceAll(std::string s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// The value pattern is put in first and the function text last, so the function text is never
// searched for the value placeholder.
std::string generate(std::string_view functionPart) {
  std::string s = replaceAll(std::string(calc::ScriptTemplate), calc::ValuePatternPlaceholder, "\"+#.00000e\"");
  return replaceAll(s, calc::FunctionPlaceholder, functionPart);
}

// The script lines are joined by carriage returns, the same line ends that the template receives.
const char* const kDefaultFunction =
    "Function F(x as double) as double\r"
    "Dim D as double\r"
    "D = sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)\r"
    "Return D\r"
    "End Function";

// Each call runs 50 loop turns: t becomes x^k/k! and is added when k is even and taken away when k
// is odd, so s is the series 1 - x + x^2/2 - … up to k = 50.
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

// Both fields start huge so that the first keepBest takes its sample; wall and cpu are each kept
// at their own minimum, so the two may come from different runs.
struct Times {
  double wall = 1e300;
  double cpu = 1e300;
  void keepBest(double w, double c) {
    wall = std::min(wall, w);
    cpu = std::min(cpu, c);
  }
};

double seconds(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// CPU seconds of every thread of this process, used as the in-process counterpart of Lua's
// os.clock().
double processCpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Three rounds, each with a new host answering args at the input prompt; compile and execute are
// timed together. One failed compile, or an outcome other than Done, drops the whole figure.
std::optional<Times> runInProcess(const std::string& script, const std::string& args) {
  Times best;
  for (int k = 0; k < 3; ++k) {
    CountingHost host(args);
    const auto t0 = Clock::now();
    const double c0 = processCpu();
    auto program = script::compile(script, host);
    if (!program || script::execute(*program, host) != script::Outcome::Done) return std::nullopt;
    best.keepBest(seconds(t0, Clock::now()), processCpu() - c0);
  }
  return best;
}

// The first executable of that name on PATH, or "".
std::string onPath(const char* name) {
  const char* path = std::getenv("PATH");
  // An unset PATH falls back to /usr/bin:/bin.
  std::string_view rest = path ? path : "/usr/bin:/bin";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string dir(rest.substr(0, colon));
    // With no colon left, the last entry is taken and rest becomes empty, which ends the loop.
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    // An empty PATH entry stands for the current directory.
    const std::string full = (dir.empty() ? "." : dir) + "/" + name;
    if (access(full.c_str(), X_OK) == 0) return full;
  }
  return {};
}

struct ChildRun {
  double wall = 0;
  double cpu = 0;
  std::string err;   // what it wrote on standard error
};

// Runs argv with standard output to /dev/null; nullopt when it cannot start or fails.
std::optional<ChildRun> runChild(const std::vector<std::string>& argv) {
  int errPipe[2];
  if (pipe(errPipe) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // The child's standard error goes into the pipe, so a Lua script can report its own timing
  // there.
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const auto t0 = Clock::now();
  const int started = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or read never sees end of file and blocks after the child
  // exits. Standard error is drained before wait4, so a child that fills the pipe is not left
  // blocked.
  close(errPipe[1]);
  ChildRun run;
  char buf[4096];
  for (ssize_t n; (n = read(errPipe[0], buf, sizeof buf)) > 0;) run.err.append(buf, std::size_t(n));
  close(errPipe[0]);
  // The pipe is drained and closed even when the spawn failed, and only then is the failure
  // returned.
  if (started != 0) return std::nullopt;
  int status = 0;
  rusage usage{};
  // wait4 reports the user and system time of this child alone. The wall time covers the spawn,
  // the run and the reading of standard error.
  if (wait4(pid, &status, 0, &usage) != pid) return std::nullopt;
  run.wall = seconds(t0, Clock::now());
  run.cpu = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
            double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  // The times are thrown away unless the child exited normally with status 0.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return run;
}

struct Measured {
  std::optional<Times> whole;
  std::optional<double> inProcessCpu;   // Lua's os.clock() around its own run
};

// A single failed run among the three empties the whole Measured. For a self-timed child, the
// number after "cpu " on standard error is read: "cpu 0.412" gives 0.412. If no run prints it,
// inProcessCpu stays empty.
Measured runBest(const std::vector<std::string>& argv, bool selfTimed) {
  Measured m;
  Times best;
  double inner = 1e300;
  for (int k = 0; k < 3; ++k) {
    const auto run = runChild(argv);
    if (!run) return Measured{};
    best.keepBest(run->wall, run->cpu);
    if (selfTimed) {
      const std::size_t at = run->err.find("cpu ");
      if (at != std::string::npos) inner = std::min(inner, std::atof(run->err.c_str() + at + 4));
    }
  }
  m.whole = best;
  if (selfTimed && inner < 1e300) m.inProcessCpu = inner;
  return m;
}

// Met when ours <= ref × target; for example ours 1.2 s, ref 1.0 s and target 1.3 print the ratio
// 1.20 and "met".
void verdict(const char* what, double ours, double ref, double target) {
  std::printf("    ratio engine/%-8s %5.2f  (target <= %.1f %s)\n", what, ours / ref, target,
              ours <= ref * target ? "met" : "MISSED");
}

void compare(const char* title, const std::string& script, const char* luaFile, long points,
             double jitTarget) {
  // The answer to the script's input prompt: bounds -5 and 5 and the point count, e.g.
  // "-5;5;1000000".
  const std::string args = "-5;5;" + std::to_string(points);
  char scriptPath[] = "/tmp/ordinata-bench-XXXXXX";
  // mkstemp replaces the XXXXXX with a unique name and creates the file, which the child engine
  // reads. The file is removed once the child has run and before the references are timed.
  const int fd = mkstemp(scriptPath);
  if (fd < 0 || write(fd, script.data(), script.size()) != ssize_t(script.size())) std::exit(1);
  close(fd);
  const std::string luaScript = std::string(ORDINATA_BENCH_REFERENCE) + "/" + luaFile;

  const auto inProcess = runInProcess(script, args);
  const Measured ours = runBest({ORDINATA_BASIC, "--input", args, scriptPath}, false);
  unlink(scriptPath);
  // A failure of the engine ends the program with status 1. A failed reference only prints a note
  // further down.
  if (!inProcess || !ours.whole) {
    std::printf("%s: the engine failed\n", title);
    std::exit(1);
  }
  struct Ref {
    const char* name;
    std::string exe;
    Measured m;
  };
  std::vector<Ref> refs = {{"lua5.4", onPath("lua5.4"), {}}, {"luajit", onPath("luajit"), {}}};
  for (Ref& r : refs)
    if (!r.exe.empty()) r.m = runBest({r.exe, luaScript, args, "timed"}, true);

  std::printf("%s, %ld points (best of 3):\n", title, points);
  std::printf("  in process, CPU s:      engine %7.3f", inProcess->cpu);
  for (const Ref& r : refs)
    if (r.m.inProcessCpu) std::printf("   %s %7.3f", r.name, *r.m.inProcessCpu);
  std::printf("   (engine wall %.3f)\n", inProcess->wall);
  std::printf("  whole process, wall s:  engine %7.3f", ours.whole->wall);
  for (const Ref& r : refs)
    if (r.m.whole) std::printf("   %s %7.3f", r.name, r.m.whole->wall);
  std::printf("\n  whole process, CPU s:   engine %7.3f", ours.whole->cpu);
  for (const Ref& r : refs)
    if (r.m.whole) std::printf("   %s %7.3f", r.name, r.m.whole->cpu);
  std::printf("\n");
  for (const Ref& r : refs) {
    if (r.exe.empty()) {
      std::printf("    %s not found on PATH: skipped (scripts/bench installs it)\n", r.name);
      continue;
    }
    if (!r.m.whole) {
      std::printf("    %s failed to run %s\n", r.name, luaFile);
      continue;
    }
    // LuaJIT is held to jitTarget; lua5.4 must be matched or beaten (target 1.0).
    const double target = std::string_view(r.name) == "luajit" ? jitTarget : 1.0;
    std::printf("  %s, whole process:\n", r.name);
    verdict("wall", ours.whole->wall, r.m.whole->wall, target);
    verdict("CPU", ours.whole->cpu, r.m.whole->cpu, target);
    if (r.m.inProcessCpu) {
      std::printf("  %s, in process:\n", r.name);
      verdict("CPU", inProcess->cpu, *r.m.inProcessCpu, target);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // std::atol gives 0 for an argument that is not a number.
  const long points = argc > 1 ? std::atol(argv[1]) : 1000000;
  const long heavyPoints = argc > 2 ? std::atol(argv[2]) : 1000000;
  const std::string plain = generate(kDefaultFunction);
  const std::string heavy = generate(kHeavyFunction);

  CountingHost host("");
  const int rounds = 1000;
  const auto t0 = Clock::now();
  // Compilation alone is timed here, averaged over 1000 runs; each program is dropped without
  // being run. A total of 0.35 s gives 0.35 ms.
  for (int k = 0; k < rounds; ++k) {
    auto p = script::compile(plain, host);
    if (!p) return 1;
  }
  const double compileMs = seconds(t0, Clock::now()) * 1000 / rounds;
  std::printf("compile of the plotting script: %.4f ms (target < 1 ms %s)\n", compileMs,
              compileMs < 1 ? "met" : "MISSED");

  compare("default function", plain, "template.lua", points, 1.0);
  // The heavy function is allowed 1.3 times LuaJIT's time; the default function must match it.
  compare("heavy function (50-term loop)", heavy, "heavy.lua", heavyPoints, 1.3);
  return 0;
}
