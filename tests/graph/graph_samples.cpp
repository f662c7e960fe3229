/*
 * Builds sample curves and scenes for the drawing tests. Sample rounds each abscissa and ordinate
 * through the five-decimal text format and back, so the points match what the table stores. Its
 * extrema cover finite ordinates only. AutoScene frames a curve with default automatic framing and
 * holds pointers into the curve's vectors, so the curve must outlive the scene.
 */
#include "graph_samples.h"

#include "text/Convert.h"
#include "text/Format.h"

#include <algorithm>
#include <cmath>

namespace samples {

Curve Sample(const std::function<double(double)>& f, double xmin, double xmax, int n) {
  Curve c;
  // n intervals give n + 1 points: -5..5 with 100 intervals steps by 0.1.
  const double dx = (xmax - xmin) / n;
  bool first = true;
  for (int i = 0; i <= n; ++i) {
    const double x = text::CDbl(text::Format(xmin + i * dx, "+#.00000e"));
    const double y = text::CDbl(text::Format(f(x), "+#.00000e"));
    c.absc.push_back(x);
    c.ord.push_back(y);
    // A non-finite ordinate stays in the point lists but never enters the extrema. If no ordinate
    // is finite, the extrema keep their default.
    if (!std::isfinite(y)) continue;
    if (first) {
      // The first finite point seeds all four extrema, so none starts from an arbitrary value.
      c.extrema = {x, x, y, y};
      first = false;
    }
    c.extrema.AbsMin = std::min(c.extrema.AbsMin, x);
    c.extrema.AbsMax = std::max(c.extrema.AbsMax, x);
    c.extrema.OrdMin = std::min(c.extrema.OrdMin, y);
    c.extrema.OrdMax = std::max(c.extrema.OrdMax, y);
  }
  return c;
}

Curve DefaultFunction() {
  return Sample([](double x) { return std::sin(x) + 0.2 * std::cos(4 * x) + 0.1 * std::sin(7 * x + 1); },
                -5, 5, 100);
}

graph::Scene AutoScene(const Curve& c, std::int32_t width, std::int32_t height, bool inverse) {
  graph::Framing framing;  // automatic, 5 %
  graph::Scene scene;
  // FixeScales fills framing.window as it computes the mapping, which is why the window is read
  // only after this call.
  scene.mapping = graph::FixeScales(framing, c.extrema, inverse, width, height);
  scene.window = framing.window;
  scene.points = {c.absc.data(), c.ord.data(), c.absc.size()};
  scene.inverse = inverse;
  return scene;
}

}  // namespace samples
