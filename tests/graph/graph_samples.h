#pragma once
#include "graph/GraphRender.h"
#include "graph/Scales.h"

#include <cstdint>
#include <functional>
#include <vector>

// Points and scenes for the drawing tests.
namespace samples {

// Points of f on xmin..xmax with n intervals, as the script prints them (five decimals of
// mantissa) and the table reads them back.
struct Curve {
  std::vector<double> absc, ord;
  graph::Extrema extrema;
};

Curve Sample(const std::function<double(double)>& f, double xmin, double xmax, int n);

// The default function of a new document on -5..5 with 100 intervals.
Curve DefaultFunction();

// A scene of the curve on a canvas of the given size, automatic framing with a 5 % margin.
graph::Scene AutoScene(const Curve& c, std::int32_t width, std::int32_t height, bool inverse = false);

}  // namespace samples
