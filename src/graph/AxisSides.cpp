#include "graph/GraphRender.h"

#include "text/Rounding.h"

namespace graph {

AxisPlacement PlaceAxes(double bx, double by, std::int32_t width, std::int32_t height) {
  AxisPlacement p;
  // A mapping that is not a number rounds to 0: the axis then runs along the first edge.
  const std::int32_t vx = text::toInt32(bx);
  if (vx < 0) {
    p.VaxisX = 0;
    p.vTicsRight = true;
  } else if (vx > width - 1) {
    p.VaxisX = width - 1;
    p.vTicsRight = false;
  } else {
    p.VaxisX = vx;
    p.vTicsRight = static_cast<double>(vx) < static_cast<double>(width) / 2.0;
  }
  const std::int32_t hy = text::toInt32(by);
  if (hy > height - 1) {
    p.HaxisY = height - 1;
    p.hTicsAbove = true;
  } else if (hy < 0) {
    p.HaxisY = 0;
    p.hTicsAbove = false;
  } else {
    p.HaxisY = hy;
    p.hTicsAbove = static_cast<double>(hy) > static_cast<double>(height) / 2.0;
  }
  return p;
}

}  // namespace graph
