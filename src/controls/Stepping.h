#pragma once
#include "controls/EntryScan.h"

#include <QString>

#include <cstdint>

// One click of the arrows: the value of the text shown plus or minus the step, held at the
// maximum and then at the minimum (so a minimum above the maximum wins). Never overflows.
namespace controls {

// direction +1 or -1. The sum is taken in 64 bits and saturates to the Int32 range.
std::int32_t stepInteger(const QString& shown, std::int32_t step, int direction,
                         const EntryLimits& limits);
double stepReal(const QString& shown, double step, int direction, const EntryLimits& limits);

}  // namespace controls
