#pragma once
#include <cstdint>

namespace text {

// The one conversion from Double to Int32 in the program: half away from zero,
// NaN gives 0, values beyond the Int32 range saturate. Never cast a double directly.
std::int32_t toInt32(double value);

}  // namespace text
