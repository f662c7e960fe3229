#include "text/Random.h"

#include <chrono>
#include <cstdint>
#include <random>

namespace text {
namespace {

std::uint64_t freshSeed() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (...) {
    // No entropy source: the clock still gives a different sequence per run.
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

}  // namespace

double Rnd() {
  thread_local std::mt19937_64 generator{freshSeed()};
  // The top 53 bits make every result exactly representable and strictly below 1
  // (std::generate_canonical may return 1.0).
  return static_cast<double>(generator() >> 11) * 0x1.0p-53;
}

}  // namespace text
