#pragma once
#include <cstdint>

// The number of decimals of the computed values (the mantissa size of the printed pattern): the
// preferences, their dialog and the run agree on these.
namespace calc {

inline constexpr std::int32_t kMinDecimals = 2;
inline constexpr std::int32_t kMaxDecimals = 10;
inline constexpr std::int32_t kDefaultDecimals = 5;

}  // namespace calc
