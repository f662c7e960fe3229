#pragma once
#include "graph/GraphTypes.h"

#include <cstdint>

namespace graph {

// Where the axes go on a width x height canvas whose value 0 lies at column bx and row by: an
// axis whose 0 is off the canvas runs along the nearest edge; ticks and labels stand on the side
// where the canvas is larger (left of a vertical axis exactly in the middle, below a horizontal
// one exactly in the middle).
AxisPlacement PlaceAxes(double bx, double by, std::int32_t width, std::int32_t height);

}  // namespace graph
