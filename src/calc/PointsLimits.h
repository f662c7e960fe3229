#pragma once
#include <cstdint>

// How many points one request computes: the number field, the run and the document file agree
// on these.
namespace calc {

inline constexpr std::int32_t kMinPoints = 2;
// More would exhaust memory before the run ends.
inline constexpr std::int32_t kMaxPoints = 10'000'000;
inline constexpr std::int32_t kDefaultPoints = 100;

}  // namespace calc
