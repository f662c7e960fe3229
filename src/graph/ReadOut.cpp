#include "graph/ReadOut.h"

#include "calc/Calc.h"
#include "graph/Pixels.h"
#include "text/Format.h"
#include "text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace graph {

void StepOfPoints(const double* absc, std::size_t count, double& origin, double& step) {
  origin = 0.0;
  step = 0.0;
  if (!absc || count < 2) return;
  origin = absc[0];
  step = (absc[count - 1] - absc[0]) / static_cast<double>(count - 1);
}

ReadOut ComputeReadOut(const ReadOutBasis& b, std::int32_t x, std::int32_t y,
                       std::int32_t contentHeight) {
  ReadOut out;
  out.pixelText = "X = " + std::to_string(x) + " (pixels), Y = " +
                  std::to_string(static_cast<std::int64_t>(contentHeight) - y) + " (pixels)";
  const Mapping& m = b.mapping;
  out.u = b.inverse ? (static_cast<double>(y) - m.by) / m.ay : (static_cast<double>(x) - m.bx) / m.ax;
  const double u = out.u;
  // The points must give a usable step, whatever the last request asked for.
  const bool readable = b.ord && b.count >= 2 && b.step > 0.0 && std::isfinite(b.step) &&
                        std::isfinite(b.origin);
  if (!readable || !(b.AbsMin < u && u < b.AbsMax)) return out;

  // The segment under the mouse, kept among the points shown.
  const std::int32_t lastLeft = static_cast<std::int32_t>(
      std::min<std::size_t>(b.count - 2, static_cast<std::size_t>(INT32_MAX - 1)));
  std::int32_t i = text::toInt32((u - b.origin) / b.step);
  i = std::clamp(i, 0, lastLeft);
  double r = u - (b.origin + i * b.step);
  while (r < 0.0 && i > 0) {
    --i;
    r = u - (b.origin + i * b.step);
  }
  const double v = b.ord[i] + ((b.ord[i + 1] - b.ord[i]) * r) / b.step;
  out.inRange = true;
  out.i = i;
  out.r = r;
  out.v = v;
  out.valueText = "x = " + text::Format(u, "+0.000000e") + ", f(x) = y = " + text::Format(v, "+0.000000e");

  out.crossColour = b.paper == 0x7F7F7F ? Calc::Invert(0x7F7F7F) : 0x7F7F7F;
  // The line placed by the value can fall anywhere, far beyond the canvas for a narrow window:
  // brought near the canvas in Double before it becomes a pixel, as the mouse position is.
  if (!b.inverse) {
    out.hasColumn = true;
    out.column = ToPixel(x);
    const double py = m.ay * v + m.by;
    out.hasRow = std::isfinite(py);
    if (out.hasRow) out.row = ToPixel(py);
  } else {
    out.hasRow = true;
    out.row = ToPixel(y);
    const double px = m.ax * v + m.bx;
    out.hasColumn = std::isfinite(px);
    if (out.hasColumn) out.column = ToPixel(px);
  }
  return out;
}

}  // namespace graph
