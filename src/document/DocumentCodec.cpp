/*
 * Encodes and decodes the .oRd document record. Writer appends fields in little-endian order:
 * int32, 8-byte doubles, one-byte booleans, colours as three int32 channels, and text as a byte
 * length followed by UTF-8. Reader walks the same fields with a cursor and answers nullopt for a
 * short or out-of-range field. EncodeDocument clamps a copy of the data and writes version 3.
 * DecodeDocument reads by version into a copy of base and puts that copy into the result only when
 * the whole record has been read, up to its exact end.
 */
#include "document/DocumentCodec.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace document {
namespace {

class Writer {
public:
  void int32(std::int32_t v) {
    char b[4];
    // qToLittleEndian gives the same byte order on any host.
    qToLittleEndian<qint32>(v, b);
    out.append(b, 4);
  }
  void dbl(double v) {
    quint64 bits;
    // memcpy copies the double's bit pattern unchanged, so the exact value round-trips.
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToLittleEndian<quint64>(bits, b);
    out.append(b, 8);
  }
  // Exactly 0 or 1, the only bytes Reader::boolean accepts.
  void boolean(bool v) { out.append(char(v ? 1 : 0)); }
  void color(std::uint32_t c) {
    // Red, green and blue as three 4-byte ints, 12 bytes per colour: 0x336699 writes 51, 102, 153.
    int32(std::int32_t((c >> 16) & 255));
    int32(std::int32_t((c >> 8) & 255));
    int32(std::int32_t(c & 255));
  }
  void text(const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    // The length counts UTF-8 bytes, not characters: "é" writes 2 and then its two bytes.
    int32(std::int32_t(utf8.size()));
    out.append(utf8);
  }
  QByteArray out;
};

// Reads fields in order; any field that runs past the end, or any value out of its range,
// makes the whole read fail.
class Reader {
public:
  explicit Reader(const QByteArray& b) : bytes(b) {}
  // A negative count is refused too, so a damaged negative text length fails instead of moving the
  // cursor backwards.
  bool left(qint64 n) const { return n >= 0 && bytes.size() - pos >= n; }
  std::optional<std::int32_t> int32() {
    if (!left(4)) return std::nullopt;
    const auto v = qFromLittleEndian<qint32>(bytes.constData() + pos);
    pos += 4;
    return v;
  }
  std::optional<double> finite() {
    if (!left(8)) return std::nullopt;
    const quint64 bits = qFromLittleEndian<quint64>(bytes.constData() + pos);
    pos += 8;
    double v;
    std::memcpy(&v, &bits, 8);
    // NaN and infinities are refused, matching a writer that never writes them.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  std::optional<bool> boolean() {
    if (!left(1)) return std::nullopt;
    const char c = bytes[pos++];
    // Any byte other than 0 or 1 marks the file as damaged.
    if (c != 0 && c != 1) return std::nullopt;
    return c == 1;
  }
  std::optional<std::int32_t> ranged(std::int32_t lo, std::int32_t hi) {
    const auto v = int32();
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return v;
  }
  std::optional<std::uint32_t> color() {
    // All three channels are read even when one fails; the colour then fails as a whole.
    const auto r = ranged(0, 255), g = ranged(0, 255), b = ranged(0, 255);
    if (!r || !g || !b) return std::nullopt;
    return (std::uint32_t(*r) << 16) | (std::uint32_t(*g) << 8) | std::uint32_t(*b);
  }
  // The writer writes only valid UTF-8; anything else is a damaged file, not a text to be
  // changed silently by a replacement character.
  std::optional<QString> text() {
    const auto n = int32();
    // A length past the remaining bytes fails before any decoding.
    if (!n || !left(*n)) return std::nullopt;
    // Stateless, so each text is decoded on its own; ConvertInitialBom keeps a leading BOM as a
    // character instead of dropping it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    const QString s = utf8(QByteArrayView(bytes.constData() + pos, *n));
    // Without this check an invalid byte sequence would come back as replacement characters and be
    // accepted.
    if (utf8.hasError()) return std::nullopt;
    // The cursor moves only after the text has decoded.
    pos += *n;
    return s;
  }
  bool atEnd() const { return pos == bytes.size(); }

private:
  // A reference: the byte array must outlive the Reader.
  const QByteArray& bytes;
  qint64 pos = 0;
};

}  // namespace

// The writer writes only what its reader accepts, so that a saved document always opens
// again: a value out of its range goes to the nearest limit, NaN to 0 and an infinity to the
// largest finite Double of its sign.
QByteArray EncodeDocument(const DocumentData& doc) {
  const auto limit = [](std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return std::clamp(v, lo, hi);
  };
  const auto finite = [](double v) {
    constexpr double big = std::numeric_limits<double>::max();
    // NaN is tested first because every comparison with NaN is false; clamp then turns +inf into
    // max and -inf into -max.
    return std::isnan(v) ? 0.0 : std::clamp(v, -big, big);
  };
  // Works on a copy, so the caller's data keeps its out-of-range values.
  DocumentData d = doc;
  d.NbrPoints = limit(d.NbrPoints, calc::kMinPoints, calc::kMaxPoints);
  d.AutoMarginValue = limit(d.AutoMarginValue, calc::kMinMargin, calc::kMaxMargin);
  d.StrokeThickness = limit(d.StrokeThickness, graph::kMinPenWidth, graph::kMaxPenWidth);
  d.AxisThickness = limit(d.AxisThickness, graph::kMinPenWidth, graph::kMaxPenWidth);
  for (double* v : {&d.XminField, &d.XmaxField, &d.Xmin, &d.Xmax, &d.Ymin, &d.Ymax})
    *v = finite(*v);

  Writer w;
  // Field order is the order DecodeDocument reads for version 3; changing one needs the same
  // change in the other.
  w.int32(kDocumentTag);
  w.int32(kDocumentVersion);
  w.int32(d.NbrPoints);
  w.dbl(d.XminField);
  w.dbl(d.XmaxField);
  w.boolean(d.AutoMargin);
  w.int32(d.AutoMarginValue);
  w.dbl(d.Xmin);
  w.dbl(d.Xmax);
  w.dbl(d.Ymin);
  w.dbl(d.Ymax);
  w.int32(d.StrokeThickness);
  w.int32(d.AxisThickness);
  w.color(d.AxisColor);
  w.color(d.BgkColor);
  w.color(d.StrokeColor);
  w.text(d.Function);
  return w.out;
}

DecodeResult DecodeDocument(const QByteArray& bytes, const DocumentData& base) {
  DecodeResult r;
  r.data = base;
  // Oversized input is refused before any reading, as NotADocument.
  if (bytes.size() > kMaxDocumentBytes) return r;
  Reader in(bytes);
  const auto tag = in.int32();
  // A missing or wrong tag leaves status NotADocument and data equal to base.
  if (!tag || *tag != kDocumentTag) return r;
  const auto version = in.int32();
  if (!version) return r;
  // The version is reported even when it turns out too new.
  r.version = *version;
  // TooNew returns before any field is read, so the data stays base.
  if (*version > kDocumentVersion) {
    r.status = DecodeStatus::TooNew;
    return r;
  }
  // Fields go into a copy, so a failure partway leaves r.data at base.
  DocumentData d = base;
  bool hasInterval = false, hasStyle = false;
  // Version 3 puts points and interval ahead of the style fields; version 2 starts at the style;
  // version 1 or lower holds only the text.
  if (*version > 2) {
    const auto points = in.ranged(calc::kMinPoints, calc::kMaxPoints);
    const auto xmin = in.finite();
    const auto xmax = in.finite();
    // All three are read first and checked after; any failed read ends the decode as NotADocument.
    if (!points || !xmin || !xmax) return r;
    d.NbrPoints = *points;
    d.XminField = *xmin;
    d.XmaxField = *xmax;
    hasInterval = true;
  }
  if (*version > 1) {
    const auto autoMargin = in.boolean();
    const auto marginValue = in.ranged(calc::kMinMargin, calc::kMaxMargin);
    const auto x0 = in.finite(), x1 = in.finite(), y0 = in.finite(), y1 = in.finite();
    const auto stroke = in.ranged(graph::kMinPenWidth, graph::kMaxPenWidth);
    const auto axis = in.ranged(graph::kMinPenWidth, graph::kMaxPenWidth);
    const auto axisColor = in.color(), bgkColor = in.color(), strokeColor = in.color();
    if (!autoMargin || !marginValue || !x0 || !x1 || !y0 || !y1 || !stroke || !axis ||
        !axisColor || !bgkColor || !strokeColor)
      return r;
    d.AutoMargin = *autoMargin;
    d.AutoMarginValue = *marginValue;
    d.Xmin = *x0;
    d.Xmax = *x1;
    d.Ymin = *y0;
    d.Ymax = *y1;
    d.StrokeThickness = *stroke;
    d.AxisThickness = *axis;
    d.AxisColor = *axisColor;
    d.BgkColor = *bgkColor;
    d.StrokeColor = *strokeColor;
    hasStyle = true;
  }
  const auto function = in.text();
  // Bytes left after the text also reject the file, so the record's length must match exactly.
  if (!function || !in.atEnd()) return r;
  d.Function = *function;
  // Only here does the decoded data replace base in the result.
  r.data = d;
  r.hasInterval = hasInterval;
  r.hasStyle = hasStyle;
  r.status = DecodeStatus::Ok;
  return r;
}

}  // namespace document
