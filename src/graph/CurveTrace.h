#pragma once
#include "graph/GraphTypes.h"

#include <cstdint>

namespace graph {

class PixelPen;

// Draws the polyline through the points with a pen of `thickness` pixels, each point moved left
// and up by half the pen so that the pen's square is centred on it. A point with a value that is
// not finite breaks the line: no segment reaches it.
// With `reduce`, each run of consecutive points on one pixel column (or row) is cut down to its
// first, lowest, highest and last point before drawing: those draw exactly the same pixels, so
// millions of points cost little more than one per pixel.
void DrawPolyline(PixelPen& pen, const Points& points, bool inverse, const Mapping& mapping,
                  std::int32_t thickness, Color colour, bool reduce = true);

}  // namespace graph
