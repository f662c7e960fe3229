/*
 * Turns one arrow click into a new value: the shown text is parsed, the step is added or
 * subtracted, and the result is held by the limits.
 */
#include "controls/Stepping.h"

#include "text/Convert.h"
#include "text/Rounding.h"

namespace controls {

std::int32_t stepInteger(const QString& shown, std::int32_t step, int direction,
                         const EntryLimits& limits) {
  std::int64_t n = text::toInt32(text::Val(shown.toStdString()));
  // Only the sign matters: any negative direction subtracts, and 0 adds like +1.
  n += direction < 0 ? -std::int64_t{step} : std::int64_t{step};
  if (limits.hasMax && n > limits.iMax) n = limits.iMax;
  if (limits.hasMin && n < limits.iMin) n = limits.iMin;
  return text::toInt32(static_cast<double>(n));  // exact: |n| < 2^33
}

double stepReal(const QString& shown, double step, int direction, const EntryLimits& limits) {
  double d = text::CDbl(shown.toStdString());
  d = direction < 0 ? d - step : d + step;
  if (limits.hasMax && d > limits.dMax) d = limits.dMax;
  if (limits.hasMin && d < limits.dMin) d = limits.dMin;
  return d;
}

}  // namespace controls
