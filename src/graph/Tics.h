#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace graph {

// The graduation text of the range min..max on an axis where the value t lies at pixel a*t + b:
// ticks "position/label" joined by ";", in increasing order, from min (inclusive) to max
// (exclusive), the tick at zero left out; the step is 1, 2 or 5 times a power of ten, doubled
// until there are at most ten intervals. Empty when there is nothing to graduate: a span that is
// zero, negative or not finite, a mapping that is not finite, or a range so far from zero for
// its step that its ticks cannot be counted exactly.
std::string GetTics(double min, double max, double a, double b);

struct Tic {
  std::int32_t position = 0;
  std::string label;
};

// Splits a graduation text into its ticks.
std::vector<Tic> ParseTics(const std::string& tics);

}  // namespace graph
