#pragma once
#include "graph/GraphTypes.h"

#include <cstdint>

namespace graph {

// The automatic window: the extrema (the horizontal range carries the abscissae, or the values
// in inverse mode) widened by marginPercent around their centre.
Window AutoWindow(const Extrema& extrema, std::int32_t marginPercent, bool inverse);

// Fixes the visible window and the mapping for a canvas of width x height pixels.
// Automatic framing derives the window from the extrema (the horizontal range carries the
// abscissae, or the values in inverse mode) widened by AutoMarginValue percent around their
// centre, and writes it into framing.window; a manual window is left as it is.
// The window's Xmin goes to column 0 and Xmax to column width, Ymin to row height and Ymax to
// row 0. A zero span would divide by zero: that axis maps its one value to the middle of the
// canvas instead. A window bound that is not finite gives a mapping that is not a number on that
// axis, so nothing is placed on it.
Mapping FixeScales(Framing& framing, const Extrema& extrema, bool inverse, std::int32_t width,
                   std::int32_t height);

}  // namespace graph
