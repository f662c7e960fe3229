#include "graph/Scales.h"

#include <cmath>
#include <limits>

namespace graph {
namespace {

struct AxisScale {
  double a;
  double b;
};

// Maps lo to pixel p0 and lo + span (that is hi) to pixel p1.
AxisScale scaleAxis(double lo, double hi, double span, double p0, double p1) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  if (std::isfinite(span) && span != 0.0) {
    const double a = (p1 - p0) / span;
    const double b = p0 - a * lo;
    if (std::isfinite(a) && std::isfinite(b)) return {a, b};
  } else if (!std::isfinite(span)) {
    // hi - lo overflowed; halves do not.
    const double a = ((p1 - p0) / 2.0) / (hi / 2.0 - lo / 2.0);
    return {a, p0 - a * lo};
  }
  // No span (or one too small to divide by): the one value sits in the middle of a window a
  // fifth of its size wide, or one unit wide where that window is empty or too narrow.
  const double centre = lo / 2.0 + hi / 2.0;
  double half = std::fabs(centre) * 0.1;
  double a = half > 0.0 ? (p1 - p0) / (2.0 * half) : 0.0;
  if (!(half > 0.0) || !std::isfinite(a)) {
    half = 0.5;
    a = p1 - p0;
  }
  return {a, p0 - a * (centre - half)};
}

// The automatic window with its spans (kept: the window's own hi - lo can differ by rounding).
struct AutoFrame {
  Window window;
  double sx;
  double sy;
};

AutoFrame autoFrame(const Extrema& extrema, std::int32_t marginPercent, bool inverse) {
  const double hmin = inverse ? extrema.OrdMin : extrema.AbsMin;
  const double hmax = inverse ? extrema.OrdMax : extrema.AbsMax;
  const double vmin = inverse ? extrema.AbsMin : extrema.OrdMin;
  const double vmax = inverse ? extrema.AbsMax : extrema.OrdMax;
  const double f = 1.0 + static_cast<double>(marginPercent) / 100.0;
  const double cx = (hmax + hmin) / 2.0;
  const double cy = (vmax + vmin) / 2.0;
  const double sx = (hmax - hmin) * f;
  const double sy = (vmax - vmin) * f;
  return {{cx - sx / 2.0, cx + sx / 2.0, cy - sy / 2.0, cy + sy / 2.0}, sx, sy};
}

}  // namespace

Window AutoWindow(const Extrema& extrema, std::int32_t marginPercent, bool inverse) {
  return autoFrame(extrema, marginPercent, inverse).window;
}

Mapping FixeScales(Framing& framing, const Extrema& extrema, bool inverse, std::int32_t width,
                   std::int32_t height) {
  Window& w = framing.window;
  double sx = 0.0;
  double sy = 0.0;
  if (framing.AutoMargin) {
    const AutoFrame frame = autoFrame(extrema, framing.AutoMarginValue, inverse);
    w = frame.window;
    sx = frame.sx;
    sy = frame.sy;
  } else {
    sx = w.Xmax - w.Xmin;
    sy = w.Ymax - w.Ymin;
  }
  const double W = static_cast<double>(width);
  const double H = static_cast<double>(height);
  const AxisScale h = scaleAxis(w.Xmin, w.Xmax, sx, 0.0, W);
  const AxisScale v = scaleAxis(w.Ymin, w.Ymax, sy, H, 0.0);
  return {h.a, h.b, v.a, v.b};
}

}  // namespace graph
