#pragma once
// The state of one run: the current frame, the call depth, the host and reusable text buffers.

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "script/Engine.h"
#include "script/Types.h"
#include "text/Meter.h"

namespace script {

struct Array {
  std::vector<Num> nums;            // Integer, Double and Boolean elements
  std::vector<std::string> strs;    // String elements
};

inline std::int64_t listBytes(const Array& a) {
  return static_cast<std::int64_t>(a.nums.size()) * 8 + static_cast<std::int64_t>(a.strs.size()) * 32;
}

// The variables of one procedure activation. Kept and reused between calls, so a call
// allocates nothing once its frame has been used before.
struct FrameStore {
  std::vector<Num> nums;
  std::vector<std::string> strs;
  std::vector<Array> arrays;
  // Every variable back to 0, "" or an empty list, capacities kept; returns the bytes of list
  // elements dropped (as counted against kMaxListBytes).
  std::int64_t reset();
};

struct Ctx {
  Num* n = nullptr;
  std::string* s = nullptr;
  Array* a = nullptr;
  int line = 0;              // line of the statement being run, for run-time errors
  int depth = 0;
  int pollCountdown = kPollInterval;
  Host* host = nullptr;
  const char* stackLimit = nullptr;
  std::int64_t listBytes = 0;  // elements of all lists, counted as kMaxListBytes says
  Num ret{};                 // a function's result on its way back to the caller
  std::string retS;

  void bind(FrameStore& f) {
    n = f.nums.data();
    s = f.strs.data();
    a = f.arrays.data();
  }

  // Called at backward jumps and calls, with the weight of the loop or procedure; asks the host
  // only every kPollInterval of them.
  void tick(int weight) {
    if ((pollCountdown -= weight) <= 0) pollHost();
  }
  void pollHost();

  // Built-ins count the bytes they go through: a loop of long text calls, or one call on a
  // long text, asks the host as often as a loop of plain statements would.
  static constexpr std::size_t kPollWorkBytes = std::size_t{4} << 20;
  void work(std::size_t bytes) {
    if ((workBytes += bytes) >= kPollWorkBytes) {
      workBytes = 0;
      pollHost();
    }
  }
  text::Meter meter() {
    return text::Meter([](void* self, std::size_t bytes) { static_cast<Ctx*>(self)->work(bytes); }, this);
  }
  std::size_t workBytes = 0;

  [[noreturn]] void fail(const char* message) const;
  [[noreturn]] void fail(std::string message) const;
  void checkLength(std::size_t size) {
    if (size > kMaxStringBytes) fail("String too long");
    // Large texts are counted; the process is looked at once they add up, not at each one.
    // Building one is work like a built-in's, so a few statements joining long texts poll too.
    if (size >= kMemoryCheckFrom) {
      work(size);
      if ((largeTextBytes += size) >= kLargeTextBytesPerCheck) {
        largeTextBytes = 0;
        checkMemory();
      }
    }
  }
  // Stops the run when the process has grown past memoryLimit (0: no limit).
  void checkMemory();
  std::size_t memoryLimit = 0;
  int pollsUntilMemoryCheck = kPollsPerMemoryCheck;
  std::size_t largeTextBytes = 0;

  // Scratch strings for intermediate texts: a stack so nested evaluations each get their own.
  std::string& acquire() {
    if (scratchTop == scratch.size()) scratch.emplace_back();
    std::string& b = scratch[scratchTop++];
    b.clear();
    return b;
  }
  void release() { --scratchTop; }

  std::deque<std::string> scratch;
  std::size_t scratchTop = 0;
};

class Scratch {
public:
  explicit Scratch(Ctx& c) : c_(c), buf(c.acquire()) {}
  ~Scratch() { c_.release(); }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

private:
  Ctx& c_;

public:
  std::string& buf;
};

// Lowest address the run may use on this thread's stack before it calls a stack overflow.
const char* stackLimitForThisThread();

}  // namespace script
