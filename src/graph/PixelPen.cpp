/*
 * Writes opaque pixels straight into a QImage's 32-bit buffer. The constructor keeps the buffer,
 * stride and size only for a non-null 32-bit image; otherwise bits_ stays null and drawing returns
 * at once. fillRect clips and writes row runs, and frameRect is four fillRects. line writes one
 * clipped run for each column or row along its major axis, with the minor coordinate computed
 * exactly in 128-bit integers.
 */
#include "graph/PixelPen.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace graph {
namespace {

using Wide = __int128;

constexpr std::uint32_t opaque(std::uint32_t rgb) { return 0xFF000000u | (rgb & 0xFFFFFFu); }

Wide floorDiv(Wide n, Wide d) {  // d > 0
  Wide q = n / d;
  // Rounds toward minus infinity: floorDiv(-7, 2) gives -4, where C++ division gives -3.
  if (n % d != 0 && n < 0) --q;
  return q;
}

// Minor coordinate of the line at step t (0 .. major) from its start: the nearest pixel, a tie
// going up.
std::int64_t minorAt(std::int64_t start, std::int64_t t, std::int64_t minorDelta, std::int64_t major) {
  // Nearest pixel as floor((2·t·d + major) / (2·major)): t=1, d=1, major=2 gives floor(4/4) = 1,
  // so the half goes up.
  return start + static_cast<std::int64_t>(
                     floorDiv(Wide(2) * t * minorDelta + major, Wide(2) * major));
}

}  // namespace

PixelPen::PixelPen(QImage& image) {
  if (image.isNull() || image.depth() != 32) return;
  bits_ = reinterpret_cast<std::uint32_t*>(image.bits());
  // Rows can be padded, so pixels are addressed by stride rather than width.
  stride_ = image.bytesPerLine() / 4;
  width_ = image.width();
  height_ = image.height();
}

void PixelPen::column(std::int64_t x, std::int64_t top, std::int64_t bottom, std::uint32_t argb) {
  if (x < 0 || x >= width_) return;
  top = std::max<std::int64_t>(top, 0);
  bottom = std::min<std::int64_t>(bottom, height_ - 1);
  for (std::int64_t y = top; y <= bottom; ++y) bits_[y * stride_ + x] = argb;
}

void PixelPen::row(std::int64_t y, std::int64_t left, std::int64_t right, std::uint32_t argb) {
  if (y < 0 || y >= height_) return;
  left = std::max<std::int64_t>(left, 0);
  right = std::min<std::int64_t>(right, width_ - 1);
  if (left > right) return;
  std::fill(bits_ + y * stride_ + left, bits_ + y * stride_ + right + 1, argb);
}

void PixelPen::fillRect(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h,
                        std::uint32_t colour) {
  if (!bits_ || w <= 0 || h <= 0) return;
  const std::uint32_t argb = opaque(colour);
  const std::int64_t top = std::max<std::int64_t>(y, 0);
  // Rows are clipped here; columns are clipped by row().
  const std::int64_t bottom = std::min<std::int64_t>(y + h - 1, height_ - 1);
  for (std::int64_t r = top; r <= bottom; ++r) row(r, x, x + w - 1, argb);
}

void PixelPen::frameRect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                         std::int32_t pen, std::uint32_t colour) {
  if (pen < 1 || w <= 0 || h <= 0) return;
  fillRect(x, y, w, pen, colour);
  // The far edges are summed in 64 bits, so y + h cannot overflow Int32.
  fillRect(x, std::int64_t(y) + h - pen, w, pen, colour);
  fillRect(x, y, pen, h, colour);
  fillRect(std::int64_t(x) + w - pen, y, pen, h, colour);
}

void PixelPen::line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
                    std::int32_t pen, std::uint32_t colour) {
  if (!bits_ || pen < 1) return;
  const std::int64_t ax = x0, ay = y0, bx = x1, by = y1;
  const std::int64_t xlo = std::min(ax, bx), xhi = std::max(ax, bx);
  const std::int64_t ylo = std::min(ay, by), yhi = std::max(ay, by);
  // Nothing of it on the image.
  if (xhi + pen - 1 < 0 || xlo >= width_ || yhi + pen - 1 < 0 || ylo >= height_) return;
  const std::uint32_t argb = opaque(colour);
  const std::int64_t dx = bx - ax, dy = by - ay;
  const std::int64_t adx = std::llabs(dx), ady = std::llabs(dy);
  if (adx == 0 || ady == 0) {  // straight across or down: one rectangle
    // The line is the rectangle its pen sweeps: (0,0)-(5,0) with pen 2 fills 7 × 2 pixels.
    fillRect(xlo, ylo, xhi - xlo + pen, yhi - ylo + pen, colour);
    return;
  }
  if (adx >= ady) {
    // One pixel per column; the pen's square makes each column one run of rows.
    const std::int64_t sx = dx > 0 ? 1 : -1;
    auto yAt = [&](std::int64_t x) { return minorAt(ay, (x - ax) * sx, dy, adx); };
    const std::int64_t first = std::max<std::int64_t>(xlo, 0);
    const std::int64_t last = std::min<std::int64_t>(xhi + pen - 1, width_ - 1);
    for (std::int64_t c = first; c <= last; ++c) {
      // Column c is covered by pen positions x = c-pen+1 .. c, clamped to the segment. Its run
      // spans their rows plus the pen's height; with pen 1 it is just row yAt(c).
      const std::int64_t ya = yAt(std::max(xlo, c - pen + 1));
      const std::int64_t yb = yAt(std::min(xhi, c));
      column(c, std::min(ya, yb), std::max(ya, yb) + pen - 1, argb);
    }
  } else {
    const std::int64_t sy = dy > 0 ? 1 : -1;
    auto xAt = [&](std::int64_t y) { return minorAt(ax, (y - ay) * sy, dx, ady); };
    const std::int64_t first = std::max<std::int64_t>(ylo, 0);
    const std::int64_t last = std::min<std::int64_t>(yhi + pen - 1, height_ - 1);
    for (std::int64_t r = first; r <= last; ++r) {
      // Same as the column loop, for lines steeper than 45 degrees.
      const std::int64_t xa = xAt(std::max(ylo, r - pen + 1));
      const std::int64_t xb = xAt(std::min(yhi, r));
      row(r, std::min(xa, xb), std::max(xa, xb) + pen - 1, argb);
    }
  }
}

}  // namespace graph
