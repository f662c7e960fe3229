// Any bytes as a script: compiling never crashes, and a compiled script run with small budgets
// of polls, time and memory ends (done, compile error or run-time error) without a fault.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/Engine.h"

namespace {

class BoundedHost final : public script::Host {
public:
  std::string input(std::string_view) override { return "2.5"; }
  void print(std::string_view) override {}
  void compileError(int, int, std::string_view) override {}
  void runtimeError(int, std::string_view) override {}
  // Endless loops are the language's right; the stop request is what ends them.
  bool stopRequested() override {
    return ++polls_ > kMaxPolls || std::chrono::steady_clock::now() > deadline_;
  }
  std::size_t memoryBudget() override { return std::size_t{512} << 20; }

private:
  static constexpr int kMaxPolls = 64;
  int polls_ = 0;
  const std::chrono::steady_clock::time_point deadline_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 16 * 1024) return 0;   // scripts are short; long inputs only slow the search down
  BoundedHost host;
  script::run(std::string_view(reinterpret_cast<const char*>(data), size), host);
  return 0;
}
