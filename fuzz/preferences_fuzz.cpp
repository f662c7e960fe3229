// Any bytes as a preferences file: decoding never faults, keeps at most 15 recent paths, none
// with a line break, and brings pen widths and colours into their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/PreferencesCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const PreferencesData d = DecodePreferences(bytes, PreferencesData());
  bool sound = d.recents.size() <= 15 && d.axisThickness >= 1 && d.axisThickness <= 100 &&
               d.strokeThickness >= 1 && d.strokeThickness <= 100;
  for (std::uint32_t c : {d.axisColor, d.bgkColor, d.strokeColor}) sound = sound && c <= 0xFFFFFF;
  for (const QString& path : d.recents) sound = sound && !path.contains(u'\n') && !path.contains(u'\r');
  if (!sound) std::abort();
  return 0;
}
