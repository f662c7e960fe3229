#pragma once
#include <QRect>

#include <cstdint>

namespace graph {

// Where the graph window puts its canvas and its two read-out labels for a content of
// width x height pixels: the canvas 20 pixels in from the sides and 14 from the top, the labels
// side by side 20 pixels above the bottom, 10 below the canvas. A window too small for a canvas
// gets one without area.
struct GraphLayout {
  QRect canvas;
  QRect penPosI;
  QRect penPosU;
};

GraphLayout LayOutGraphWindow(std::int32_t width, std::int32_t height);

// The layout the window is made with, before it has ever been laid out.
GraphLayout DesignGraphLayout();

inline constexpr std::int32_t kGraphDesignWidth = 765;
inline constexpr std::int32_t kGraphDesignHeight = 482;

}  // namespace graph
