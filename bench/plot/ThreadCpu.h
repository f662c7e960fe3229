#pragma once
#include <time.h>

// CPU time of the calling thread in milliseconds: unlike wall time, it does not count the time
// other programs on a shared machine take.
inline double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
