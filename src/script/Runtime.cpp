#include "script/Runtime.h"

#include "script/MemoryGuard.h"

#include <pthread.h>

#include <algorithm>

namespace script {

std::int64_t FrameStore::reset() {
  std::fill(nums.begin(), nums.end(), Num{});
  for (auto& s : strs) s.clear();
  std::int64_t dropped = 0;
  for (auto& a : arrays) {
    dropped += listBytes(a);
    a.nums.clear();
    a.strs.clear();
  }
  return dropped;
}

void Ctx::pollHost() {
  pollCountdown = kPollInterval;
  if (host && host->stopRequested()) fail("Stopped by the user");
  if (--pollsUntilMemoryCheck <= 0) {
    pollsUntilMemoryCheck = kPollsPerMemoryCheck;
    checkMemory();
  }
}

void Ctx::checkMemory() {
  if (memoryLimit != 0 && residentBytes() > memoryLimit) fail("Out of memory");
}

void Ctx::fail(const char* message) const { throw RuntimeError{line, message}; }
void Ctx::fail(std::string message) const { throw RuntimeError{line, std::move(message)}; }

const char* stackLimitForThisThread() {
  // Keep a generous reserve for the host's callbacks (a modal message box runs an event loop)
  // and for the frames of the library functions.
  constexpr std::size_t kReserve = 1024 * 1024;
  const char* sp = static_cast<const char*>(__builtin_frame_address(0));
  pthread_attr_t attr;
  void* base = nullptr;
  std::size_t size = 0;
  bool known = false;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    known = pthread_attr_getstack(&attr, &base, &size) == 0 && base != nullptr;
    pthread_attr_destroy(&attr);
  }
  const char* low = static_cast<const char*>(base);
  if (!known || sp <= low) return sp - 256 * 1024;   // unknown bounds: every thread has this much
  const std::ptrdiff_t room = sp - low;
  if (room > static_cast<std::ptrdiff_t>(2 * kReserve)) return low + kReserve;
  return sp - room / 2;
}

}  // namespace script
