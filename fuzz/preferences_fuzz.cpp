// Any bytes as a preferences file: decoding never faults, keeps at most 15 recent paths, none
// with a line break, and brings pen widths and colours into their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/PreferencesCodec.h"
#include "graph/GraphTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const PreferencesData d = DecodePreferences(bytes, PreferencesData());
  const auto width = [](std::int32_t w) {
    return w >= graph::kMinPenWidth && w <= graph::kMaxPenWidth;
  };
  bool sound = d.recents.size() <= 15 && width(d.AxisThickness) && width(d.StrokeThickness);
  for (std::uint32_t c : {d.AxisColor, d.BgkColor, d.StrokeColor}) sound = sound && c <= 0xFFFFFF;
  for (const QString& path : d.recents) sound = sound && !path.contains(u'\n') && !path.contains(u'\r');
  if (!sound) std::abort();
  return 0;
}
