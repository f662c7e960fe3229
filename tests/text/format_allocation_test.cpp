// The script formats every plotted point: FormatTo must not touch the heap.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "text/Format.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

TEST(FormatAllocation, FormatToAndShortFormatsDoNotAllocate) {
  const text::FormatPattern patterns[] = {
      text::CompilePattern("+#.00000e"), text::CompilePattern("+#.0000000000e"), text::CompilePattern("###.00000"),
      text::CompilePattern("-###.0##"),  text::CompilePattern("####"),           text::CompilePattern("x = +#.00 cm"),
  };
  const double values[] = {0.0, 0.04, -9.999996, 1e308, -5e-324, 2.5, 0.125, 1250.0,
                           std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
  char buffer[text::kFormatBufferSize];
  std::size_t total = 0;
  counting = true;
  for (const auto& p : patterns) {
    for (double v : values) total += text::FormatTo(buffer, v, p);
  }
  // The script's format of a point: a short text, kept in the string itself.
  total += text::Format(-9.999996, "+#.00000e").size();
  total += text::Format(0.04, patterns[0]).size();
  counting = false;
  EXPECT_GT(total, 0u);
  EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
