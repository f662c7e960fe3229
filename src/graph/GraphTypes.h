#pragma once
#include "calc/MarginLimits.h"

#include <cstddef>
#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB

// Plain values the graph code works on, so that scaling, drawing and read-out run without windows.
namespace graph {

// User units to canvas pixels: column = ax * value + bx, row = ay * value + by.
struct Mapping {
  double ax = 0.0;
  double bx = 0.0;
  double ay = 0.0;
  double by = 0.0;
};

// The visible window in user units: Xmin..Xmax across, Ymin..Ymax up the canvas.
struct Window {
  double Xmin = 0.0;
  double Xmax = 0.0;
  double Ymin = 0.0;
  double Ymax = 0.0;
};

// How the visible window is chosen: from the data with a margin, or as given.
struct Framing {
  bool AutoMargin = true;
  std::int32_t AutoMarginValue = calc::kDefaultMargin;  // percent
  Window window;
};

// Extrema of the finite computed points.
struct Extrema {
  double AbsMin = 0.0;
  double AbsMax = 0.0;
  double OrdMin = 0.0;
  double OrdMax = 0.0;
};

// Pen widths in pixels, for the curve and the axes alike.
inline constexpr std::int32_t kMinPenWidth = 1;
inline constexpr std::int32_t kMaxPenWidth = 100;

// The style of a new installation, and of the plot settings' reset.
struct Style {
  Color BgkColor = 0xFFF3CB;
  Color StrokeColor = 0x000000;
  Color AxisColor = 0xFF0000;
  std::int32_t StrokeThickness = 2;
  std::int32_t AxisThickness = 1;
};

// The style of a record that keeps it as five fields named as above (the application object,
// the document and preferences records, the graph window, the plot settings dialog), as one
// value and back.
template <typename Record>
Style StyleOf(const Record& r) {
  return {r.BgkColor, r.StrokeColor, r.AxisColor, r.StrokeThickness, r.AxisThickness};
}

template <typename Record>
void SetStyleOf(Record& r, const Style& style) {
  r.BgkColor = style.BgkColor;
  r.StrokeColor = style.StrokeColor;
  r.AxisColor = style.AxisColor;
  r.StrokeThickness = style.StrokeThickness;
  r.AxisThickness = style.AxisThickness;
}

// The computed points: abscissae and values of equal count, in the order computed.
struct Points {
  const double* absc = nullptr;
  const double* ord = nullptr;
  std::size_t count = 0;
};

// Where the axes went and on which side their ticks and labels stand.
struct AxisPlacement {
  std::int32_t VaxisX = 0;
  bool vTicsRight = true;
  std::int32_t HaxisY = 0;
  bool hTicsAbove = true;
};

}  // namespace graph
