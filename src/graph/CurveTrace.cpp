#include "graph/GraphRender.h"

#include "graph/PixelPen.h"
#include "text/Rounding.h"

#include <cmath>
#include <cstddef>

namespace graph {
namespace {

struct Pt {
  std::int32_t x;
  std::int32_t y;
};

// Draws a segment from each point to the next one, except across a break.
class LineSink {
public:
  LineSink(PixelPen& pen, std::int32_t thickness, Color colour)
      : pen_(pen), thickness_(thickness), colour_(colour) {}
  void point(Pt p) {
    if (hasPrev_) pen_.line(prev_.x, prev_.y, p.x, p.y, thickness_, colour_);
    prev_ = p;
    hasPrev_ = true;
  }
  void brk() { hasPrev_ = false; }
  void finish() {}

private:
  PixelPen& pen_;
  std::int32_t thickness_;
  Color colour_;
  Pt prev_{0, 0};
  bool hasPrev_ = false;
};

// Collapses each run of consecutive points with the same column (ByColumn) or row into its
// first, extreme and last points. The segments inside a run all lie on that column or row, and
// together they cover exactly the stretch between its extremes, as do the kept points.
template <bool ByColumn, class Next>
class RunReducer {
public:
  explicit RunReducer(Next& next) : next_(next) {}
  void point(Pt p) {
    if (count_ > 0 && key(p) == key(first_)) {
      if (along(p) < along(low_)) {
        low_ = p;
        lowAt_ = count_;
      }
      if (along(p) > along(high_)) {
        high_ = p;
        highAt_ = count_;
      }
      last_ = p;
      ++count_;
      return;
    }
    flush();
    first_ = last_ = low_ = high_ = p;
    lowAt_ = highAt_ = 0;
    count_ = 1;
  }
  void brk() {
    flush();
    next_.brk();
  }
  void finish() {
    flush();
    next_.finish();
  }

private:
  static std::int32_t key(Pt p) { return ByColumn ? p.x : p.y; }
  static std::int32_t along(Pt p) { return ByColumn ? p.y : p.x; }

  void middle(Pt p, std::size_t at) {
    if (at != 0 && at != count_ - 1) next_.point(p);
  }
  void flush() {
    if (count_ == 0) return;
    next_.point(first_);
    if (count_ >= 2) {
      if (lowAt_ <= highAt_) {
        middle(low_, lowAt_);
        if (highAt_ != lowAt_) middle(high_, highAt_);
      } else {
        middle(high_, highAt_);
        middle(low_, lowAt_);
      }
      next_.point(last_);
    }
    count_ = 0;
  }

  Next& next_;
  Pt first_{0, 0}, last_{0, 0}, low_{0, 0}, high_{0, 0};
  std::size_t lowAt_ = 0, highAt_ = 0, count_ = 0;
};

template <class Sink>
void trace(Sink& sink, const Points& points, bool inverse, const Mapping& m, double shift) {
  const double* across = inverse ? points.ord : points.absc;
  const double* up = inverse ? points.absc : points.ord;
  for (std::size_t k = 0; k < points.count; ++k) {
    const double u = across[k];
    const double v = up[k];
    const double cx = m.ax * u + m.bx - shift;
    const double cy = m.ay * v + m.by - shift;
    // Far-off points are kept (their pixel saturates); points that have no place break the line.
    if (!std::isfinite(u) || !std::isfinite(v) || std::isnan(cx) || std::isnan(cy)) {
      sink.brk();
      continue;
    }
    sink.point({text::toInt32(cx), text::toInt32(cy)});
  }
  sink.finish();
}

}  // namespace

void DrawPolyline(PixelPen& pen, const Points& points, bool inverse, const Mapping& mapping,
                  std::int32_t thickness, Color colour, bool reduce) {
  if (!points.absc || !points.ord) return;
  const double shift = static_cast<double>(thickness) / 2.0;
  LineSink lines(pen, thickness, colour);
  if (!reduce) {
    trace(lines, points, inverse, mapping, shift);
  } else if (!inverse) {
    // The abscissae run across: columns first.
    RunReducer<false, LineSink> rows(lines);
    RunReducer<true, RunReducer<false, LineSink>> columns(rows);
    trace(columns, points, inverse, mapping, shift);
  } else {
    RunReducer<true, LineSink> columns(lines);
    RunReducer<false, RunReducer<true, LineSink>> rows(columns);
    trace(rows, points, inverse, mapping, shift);
  }
}

}  // namespace graph
