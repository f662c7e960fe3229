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
