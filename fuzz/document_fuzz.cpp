// Any bytes as a document file: the reader never faults, an accepted document has every value
// in its range, and writing it back gives a file that reads the same (for a version 3 file,
// the very bytes read).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "calc/MarginLimits.h"
#include "calc/PointsLimits.h"
#include "document/DocumentCodec.h"
#include "graph/GraphTypes.h"

namespace {

using namespace document;

// Uses abort rather than assert, so the check stays in builds with NDEBUG and the fuzzer records
// the input as a crash.
void require(bool condition) {
  if (!condition) std::abort();
}

// Compares the stored bits: a NaN then equals itself and -0.0 differs from 0.0, where == would say
// otherwise.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Doubles are compared by their bits, so the comparison needs a round trip to keep each value's
// exact encoding.
bool same(const DocumentData& a, const DocumentData& b) {
  return a.NbrPoints == b.NbrPoints && sameBits(a.XminField, b.XminField) && sameBits(a.XmaxField, b.XmaxField) &&
         a.AutoMargin == b.AutoMargin && a.AutoMarginValue == b.AutoMarginValue && sameBits(a.Xmin, b.Xmin) &&
         sameBits(a.Xmax, b.Xmax) && sameBits(a.Ymin, b.Ymin) && sameBits(a.Ymax, b.Ymax) &&
         a.StrokeThickness == b.StrokeThickness && a.AxisThickness == b.AxisThickness &&
         a.AxisColor == b.AxisColor && a.BgkColor == b.BgkColor && a.StrokeColor == b.StrokeColor &&
         a.Function == b.Function;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Wraps the fuzzer's buffer without copying it; the buffer is only valid during this call.
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const DecodeResult r = DecodeDocument(bytes);
  // Inputs that are rejected pass; only an accepted document must meet the checks below.
  if (r.status != DecodeStatus::Ok) return 0;
  const DocumentData& d = r.data;
  require(d.NbrPoints >= calc::kMinPoints && d.NbrPoints <= calc::kMaxPoints);
  require(d.AutoMarginValue >= calc::kMinMargin && d.AutoMarginValue <= calc::kMaxMargin);
  require(d.StrokeThickness >= graph::kMinPenWidth && d.StrokeThickness <= graph::kMaxPenWidth);
  require(d.AxisThickness >= graph::kMinPenWidth && d.AxisThickness <= graph::kMaxPenWidth);
  // Rules out NaN and infinities in the interval fields and the plot bounds.
  for (double v : {d.XminField, d.XmaxField, d.Xmin, d.Xmax, d.Ymin, d.Ymax}) require(std::isfinite(v));
  // Each colour must fit in 24 bits, as in 0xRRGGBB.
  for (std::uint32_t c : {d.AxisColor, d.BgkColor, d.StrokeColor}) require(c <= 0xFFFFFF);

  const QByteArray written = EncodeDocument(d);
  const DecodeResult again = DecodeDocument(written);
  require(again.status == DecodeStatus::Ok && same(again.data, d));
  // A file already at the current version must be written back byte for byte. Older versions are
  // converted when read, so only their decoded data must match.
  if (r.version == kDocumentVersion) require(written == bytes);
  return 0;
}
