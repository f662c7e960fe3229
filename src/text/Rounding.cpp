#include "text/Rounding.h"

#include <cmath>
#include <limits>

namespace text {

std::int32_t toInt32(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);  // std::round takes ties away from zero
  if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(r);
}

}  // namespace text
