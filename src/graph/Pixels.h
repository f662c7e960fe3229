#pragma once
#include <cstdint>

namespace graph {

// No canvas is wider or taller than 32000 pixels: a coordinate this far out lies off every
// canvas, and a few such coordinates and sizes added together stay far inside the Int32 range.
inline constexpr std::int32_t kFarOff = 1 << 20;

// A canvas coordinate computed in Double, rounded as the program rounds once it is brought
// within -kFarOff..kFarOff, so that no later integer sum can overflow. NaN gives 0.
std::int32_t ToPixel(double value);

}  // namespace graph
