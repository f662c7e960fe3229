#pragma once
// The script engine: compiles a BASIC-like program once, then runs it against a host.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace script {

class Host {
public:
  virtual ~Host() = default;
  virtual std::string input(std::string_view prompt) = 0;
  virtual void print(std::string_view line) = 0;          // one Print line, without line end
                                                           // (the view lives until print returns)
  virtual void compileError(int line, int number, std::string_view message) = 0;
  virtual void runtimeError(int line, std::string_view error) = 0;
  virtual bool stopRequested() { return false; }          // polled at backward jumps and calls
  // How many bytes the run may add to the process before it stops with "Out of memory";
  // 0 means no limit. The default is half the physical memory, between 1 and 8 GiB.
  virtual std::size_t memoryBudget();
};

enum class Outcome { Done, CompileError, RuntimeError };

// Compiled form. Run it as often as wanted, one run at a time.
class Program {
public:
  struct Impl;
  explicit Program(std::unique_ptr<Impl> impl);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  Impl& impl() { return *impl_; }

private:
  std::unique_ptr<Impl> impl_;
};

// Null after a compile error, which has been reported to the host (the first one only).
std::unique_ptr<Program> compile(std::string_view source, Host& host);
Outcome execute(Program& program, Host& host);
Outcome run(std::string_view source, Host& host);          // compile + execute

}  // namespace script
