#pragma once
#include "graph/GraphTypes.h"

#include <cstdint>

class QImage;

namespace graph {

// Everything one drawing of the graph needs; the canvas size is the image's.
struct Scene {
  Points points;
  bool inverse = false;
  Mapping mapping;
  Window window;  // the visible window, for the graduations
  Style style;
  std::int32_t ticSize = 15;
  bool reduceCurve = true;  // false draws every segment (to check the reduction)
};

// Paints the whole graph into the image: paper, black frame as wide as the axis pen, the axes
// with their ticks and labels, then the curve. The image must be 32 bits deep; an image
// without area is left alone. Returns where the axes went.
// Screen, picture export and printing all draw through this.
AxisPlacement RenderGraph(QImage& image, const Scene& scene);

// The axes, their ticks and labels in the axis colour and pen.
AxisPlacement DrawAxis(QImage& image, const Scene& scene);

// The image a canvas of this size draws into (null for a canvas without area).
QImage NewGraphImage(std::int32_t width, std::int32_t height);

}  // namespace graph

namespace graph {

// Where the axes go on a width x height canvas whose value 0 lies at column bx and row by: an
// axis whose 0 is off the canvas runs along the nearest edge; ticks and labels stand on the side
// where the canvas is larger (left of a vertical axis exactly in the middle, below a horizontal
// one exactly in the middle).
AxisPlacement PlaceAxes(double bx, double by, std::int32_t width, std::int32_t height);

}  // namespace graph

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
