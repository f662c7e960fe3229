#pragma once
#include "graph/GraphTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace graph {

// What the mouse read-out needs of the graph on display.
struct ReadOutBasis {
  Mapping mapping;
  bool inverse = false;
  double AbsMin = 0.0;  // the read-out works strictly between the extreme abscissae
  double AbsMax = 0.0;
  // Point i lies at the abscissa origin + i * step; its value is ord[i].
  double origin = 0.0;
  double step = 0.0;
  const double* ord = nullptr;
  std::size_t count = 0;
  Color paper = 0;
};

// The first abscissa and the step of evenly spaced points, taken from the points themselves.
// A step that is not positive and finite (fewer than two points) leaves nothing to read.
void StepOfPoints(const double* absc, std::size_t count, double& origin, double& step);

struct ReadOut {
  std::string pixelText;
  std::string valueText;  // empty out of range
  bool inRange = false;
  double u = 0.0;  // abscissa under the mouse
  std::int32_t i = 0;  // the point on the left of u
  double r = 0.0;  // u minus the abscissa of point i
  double v = 0.0;  // value interpolated at u
  // Cross-hair, when in range: a vertical line at `column` and a horizontal one at `row`, both
  // within kFarOff (graph/Pixels.h) of the canvas's origin. The line placed by the value is
  // missing when the value has no pixel.
  bool hasColumn = false;
  bool hasRow = false;
  std::int32_t column = 0;
  std::int32_t row = 0;
  Color crossColour = 0x7F7F7F;
};

// The read-out for the mouse at (x, y) on the canvas; contentHeight is the window's, from which
// the shown Y counts upwards.
ReadOut ComputeReadOut(const ReadOutBasis& basis, std::int32_t x, std::int32_t y,
                       std::int32_t contentHeight);

}  // namespace graph
