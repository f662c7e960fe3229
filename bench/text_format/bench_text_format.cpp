// Nanoseconds per formatted number: the script's point format through Format and FormatTo,
// next to snprintf("%+.5e") on the same values in the same run.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "text/Format.h"

namespace {

// Each round's total is stored here because a volatile store cannot be dropped, so the calls whose
// only result is a length are not optimised away.
volatile std::size_t sink;

// Runs the body over every value in five rounds and returns the lowest average. Rounds slowed by
// other load therefore do not count. Each body returns a length that is summed into the total.
template <typename Body>
double bestNanosPerValue(const std::vector<double>& values, Body body) {
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    std::size_t total = 0;
    const auto start = std::chrono::steady_clock::now();
    for (double v : values) total += body(v);
    const auto stop = std::chrono::steady_clock::now();
    sink = total;
    // For example, 1,000,000 values taking 45 ms gives 45 ns per value.
    const double ns = std::chrono::duration<double, std::nano>(stop - start).count() / values.size();
    if (ns < best) best = ns;
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // The first argument, if given, sets how many values are formatted; otherwise 1,000,000 are
  // used.
  const std::size_t count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
  // Curve-like values: smooth, mixed signs, a wide spread of exponents.
  std::vector<double> values(count);
  // A fixed seed gives every run the same values, so the figures from separate runs can be
  // compared.
  std::mt19937_64 generator(12345);
  std::uniform_real_distribution<double> power(-12.0, 12.0);
  for (std::size_t i = 0; i < count; ++i) {
    // x sweeps evenly from -10 towards 10 across the values.
    const double x = -10.0 + 20.0 * static_cast<double>(i) / static_cast<double>(count);
    // Every fourth value (i % 4 == 3) is 10 raised to a random power in [-12, 12), made negative
    // when i % 8 == 7. The others are sin(x)·x²; for example, x = 2 gives about 3.64.
    values[i] = (i % 4 == 3) ? std::pow(10.0, power(generator)) * (i % 8 == 7 ? -1 : 1) : std::sin(x) * x * x;
  }

  // The pattern is compiled once, so the FormatTo and compiled Format runs leave parsing out; the
  // last run passes the text on each call.
  const char* const patternText = "+#.00000e";
  const text::FormatPattern pattern = text::CompilePattern(patternText);

  const double printfNs = bestNanosPerValue(values, [](double v) {
    // 64 bytes is more than "%+.5e" needs for any double.
    char buffer[64];
    return static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%+.5e", v));
  });
  const double formatToNs = bestNanosPerValue(values, [&pattern](double v) {
    // FormatTo writes into a stack buffer of kFormatBufferSize characters.
    char buffer[text::kFormatBufferSize];
    return text::FormatTo(buffer, v, pattern);
  });
  const double formatCompiledNs =
      bestNanosPerValue(values, [&pattern](double v) { return text::Format(v, pattern).size(); });
  const double formatNs =
      bestNanosPerValue(values, [patternText](double v) { return text::Format(v, patternText).size(); });

  std::printf("values: %zu, pattern \"%s\"\n", count, patternText);
  std::printf("snprintf(\"%%+.5e\")            %7.1f ns/value\n", printfNs);
  // A ratio below 1 means faster than snprintf on the same values in the same run.
  std::printf("FormatTo (compiled pattern)   %7.1f ns/value  ratio %.2f\n", formatToNs, formatToNs / printfNs);
  std::printf("Format (compiled pattern)     %7.1f ns/value  ratio %.2f\n", formatCompiledNs, formatCompiledNs / printfNs);
  std::printf("Format (pattern text)         %7.1f ns/value  ratio %.2f\n", formatNs, formatNs / printfNs);
  return 0;
}
