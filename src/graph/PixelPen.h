#pragma once
#include <cstdint>

class QImage;

namespace graph {

// Direct drawing into a 32-bit image with a square pen that hangs right of and below the point
// it is put on, as the graph's lines have always been drawn: a pen of width p at (x, y) covers
// the columns x .. x+p-1 and the rows y .. y+p-1. No antialiasing, so the same line always
// covers the same pixels, whatever else is drawn.
class PixelPen {
public:
  explicit PixelPen(QImage& image);

  std::int32_t width() const { return width_; }
  std::int32_t height() const { return height_; }

  // colour is 0xRRGGBB.
  void fillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h, std::uint32_t colour);
  // The outline drawn inside the rectangle, pen pixels wide.
  void frameRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t pen,
                 std::uint32_t colour);
  // The pen moved from (x0, y0) to (x1, y1) one pixel at a time along the nearest line;
  // coordinates may lie anywhere, only what falls on the image is drawn. A pen below 1 draws
  // nothing.
  void line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, std::int32_t pen,
            std::uint32_t colour);

private:
  std::uint32_t* bits_ = nullptr;
  std::int64_t stride_ = 0;  // in pixels
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;

  void column(std::int64_t x, std::int64_t top, std::int64_t bottom, std::uint32_t argb);
  void row(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t argb);
};

}  // namespace graph
