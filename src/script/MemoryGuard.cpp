/*
 * Measures memory for the run's guard: the process's current resident size, read from
 * /proc/self/statm on Linux, and a default budget taken from physical memory.
 */
#include "script/MemoryGuard.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace script {

std::size_t residentBytes() {
#ifdef __linux__
  // statm: total pages, resident pages, ...; one small read, cheap enough for a poll.
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long total = 0, resident = 0;
  const int got = std::fscanf(f, "%lu %lu", &total, &resident);
  std::fclose(f);
  if (got != 2) return 0;
  return static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#else
  return 0;
#endif
}

std::size_t defaultRunMemoryBudget() {
  constexpr std::size_t kGiB = std::size_t{1} << 30;
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 4 * kGiB;
  // Half of physical memory, kept between 1 and 8 GiB: 16 GiB gives 8 GiB, and 1 GiB gives 512
  // MiB, which is raised to 1 GiB.
  const std::size_t half = static_cast<std::size_t>(pages) / 2 * static_cast<std::size_t>(pageSize);
  return std::clamp(half, kGiB, 8 * kGiB);
}

}  // namespace script
