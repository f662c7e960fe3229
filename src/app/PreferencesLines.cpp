/*
 * Reads values one line at a time from a text stream and writes colours as three decimal lines,
 * red first. A read past the stream's end yields no value rather than a default.
 */
#include "app/PreferencesLines.h"

#include "text/Convert.h"
#include "text/Rounding.h"

#include <algorithm>

std::optional<QString> PreferencesLineReader::line() {
  if (stream_.atEnd()) return std::nullopt;
  return stream_.readLine();
}

std::optional<std::int32_t> PreferencesLineReader::int32() {
  const auto l = line();
  if (!l) return std::nullopt;
  return text::toInt32(text::Val(l->toStdString()));
}

QString IntLine(std::int32_t value) { return QString::number(value); }

void WriteColorLines(QTextStream& stream, std::uint32_t colour) {
  stream << IntLine((colour >> 16) & 0xFF) << '\n'
         << IntLine((colour >> 8) & 0xFF) << '\n'
         << IntLine(colour & 0xFF) << '\n';
}

std::optional<std::uint32_t> ReadColorLines(PreferencesLineReader& reader) {
  const auto r = reader.int32();
  const auto g = reader.int32();
  const auto b = reader.int32();
  // All three lines are read before this check, so a short stream still has all its remaining
  // lines consumed.
  if (!r || !g || !b) return std::nullopt;
  const auto in = [](std::int32_t c) { return static_cast<std::uint32_t>(std::clamp(c, 0, 255)); };
  return (in(*r) << 16) | (in(*g) << 8) | in(*b);
}
