/*
 * Clamps a Double coordinate to ±kFarOff before rounding, and maps NaN to 0.
 */
#include "graph/Pixels.h"

#include "text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace graph {

std::int32_t ToPixel(double value) {
  if (std::isnan(value)) return 0;
  constexpr double far = kFarOff;
  return text::toInt32(std::clamp(value, -far, far));
}

}  // namespace graph
