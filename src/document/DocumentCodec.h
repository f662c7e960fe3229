#pragma once
#include "calc/IntervalDefaults.h"
#include "calc/MarginLimits.h"
#include "calc/PointsLimits.h"
#include "graph/GraphTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// The document file ".oRd": a little-endian record, always written as version 3.
// Version 3 holds every field; version 2 lacks the number of points and the interval;
// version 1 (and 0 or a negative version) holds only the function text.
namespace document {

inline constexpr std::int32_t kDocumentTag = 0x18AF91A1;
inline constexpr std::int32_t kDocumentVersion = 3;
inline constexpr qint64 kMaxDocumentBytes = 10 * 1024 * 1024;

struct DocumentData {
  std::int32_t NbrPoints = calc::kDefaultPoints;
  double XminField = calc::kDefaultXmin;  // the interval of the main window
  double XmaxField = calc::kDefaultXmax;
  bool AutoMargin = true;
  std::int32_t AutoMarginValue = calc::kDefaultMargin;
  double Xmin = 0.0, Xmax = 0.0, Ymin = 0.0, Ymax = 0.0;  // the visible window
  std::int32_t StrokeThickness = 1;
  std::int32_t AxisThickness = 1;
  std::uint32_t AxisColor = 0, BgkColor = 0, StrokeColor = 0;  // 0xRRGGBB
  QString Function;
};

enum class DecodeStatus { Ok, NotADocument, TooNew };

struct DecodeResult {
  DecodeStatus status = DecodeStatus::NotADocument;
  std::int32_t version = 0;
  bool hasInterval = false;  // version 3: number of points and interval
  bool hasStyle = false;     // version 2 and later: framing and graph style
  DocumentData data;
};

// Values outside the limits a document must respect (the number of points and the margin of
// calc, the pen widths of graph) are written at the nearest limit (NaN as 0).
QByteArray EncodeDocument(const DocumentData& doc);

// Checks the whole record before anything is used: a short, truncated, oversized or
// out-of-range file, or a function text that is not valid UTF-8, is NotADocument; a version
// above 3 is TooNew (its number in `version`).
// Fields that the version lacks keep the values of `base`.
DecodeResult DecodeDocument(const QByteArray& bytes, const DocumentData& base = DocumentData());

}  // namespace document
