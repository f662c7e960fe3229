#pragma once
#include <cstdint>

// The automatic framing's margin, in percent of the data's extent: the reframing dialog and the
// document file agree on these.
namespace calc {

inline constexpr std::int32_t kMinMargin = -50;
inline constexpr std::int32_t kMaxMargin = 1000;
inline constexpr std::int32_t kDefaultMargin = 5;

}  // namespace calc
