#pragma once
#include <QWidget>

#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB

// The graph window.
class TWGraph : public QWidget {
  Q_OBJECT
public:
  TWGraph();

  // The window's own copy of the graph style, refilled from App before every drawing.
  Color AxisColor = 0;
  Color BgkColor = 0;
  Color StrokeColor = 0;
  std::int32_t AxisThickness = 0;
  std::int32_t StrokeThickness = 0;

  void DrawCurve();
  void DoResize();
  void DrawBackdrop();
};

// The one graph window, created hidden on first use.
TWGraph& WGraph();
