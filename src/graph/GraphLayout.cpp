/*
 * Computes the graph window's canvas and label rectangles from its content size, and gives the
 * fixed layout used before the first resize.
 */
#include "graph/GraphLayout.h"

#include "text/Rounding.h"

#include <algorithm>

namespace graph {
namespace {
constexpr std::int32_t kLabelHeight = 20;
}

GraphLayout LayOutGraphWindow(std::int32_t width, std::int32_t height) {
  GraphLayout l;
  const std::int32_t labelTop = height - 20 - kLabelHeight;
  const std::int32_t labelWidth = std::max(0, text::toInt32((width - 40) / 2.0));
  l.penPosI = QRect(20, labelTop, labelWidth, kLabelHeight);
  l.penPosU = QRect(text::toInt32(width / 2.0), labelTop, labelWidth, kLabelHeight);
  const std::int32_t canvasTop = 14;
  // The canvas ends 10 pixels above the labels. max(0, …) gives a small window a canvas without
  // area instead of a negative size.
  l.canvas = QRect(20, canvasTop, std::max(0, width - 40), std::max(0, labelTop - 10 - canvasTop));
  return l;
}

GraphLayout DesignGraphLayout() {
  return {QRect(20, 14, 725, 422), QRect(20, 448, 298, 20), QRect(447, 448, 298, 20)};
}

}  // namespace graph
