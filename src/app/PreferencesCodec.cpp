#include "app/PreferencesCodec.h"

#include "recent/RecentList.h"
#include "text/Ascii.h"
#include "text/Convert.h"
#include "text/Format.h"
#include "text/Rounding.h"
#include "text/Strings.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace {

// The file's lines one after the other; "\r\n" ends a line as "\n" does. Past the last line
// there is none.
class LineCursor {
public:
  explicit LineCursor(QByteArrayView bytes) : rest_(bytes) {
    if (rest_.startsWith("\xEF\xBB\xBF")) rest_ = rest_.sliced(3);  // a UTF-8 mark is no text
  }
  bool atEnd() const { return rest_.isEmpty(); }
  std::optional<std::string_view> next() {
    if (rest_.isEmpty()) return std::nullopt;
    const qsizetype end = rest_.indexOf('\n');
    QByteArrayView line = end < 0 ? rest_ : rest_.first(end);
    rest_ = end < 0 ? QByteArrayView() : rest_.sliced(end + 1);
    if (line.endsWith('\r')) line.chop(1);
    return std::string_view(line.data(), std::size_t(line.size()));
  }
  void skip() { next(); }
  // The next line, left to be read.
  std::optional<std::string_view> peek() const {
    LineCursor copy = *this;
    return copy.next();
  }

private:
  QByteArrayView rest_;
};

std::int32_t int32(std::string_view line) { return text::toInt32(text::Val(line)); }

void readInt(LineCursor& in, std::int32_t& field) {
  if (const auto line = in.next()) field = int32(*line);
}

// Val reads 0 from any text; a colour component needs to know whether there was a number.
bool startsWithNumber(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && text::IsAsciiSpace(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  return i < s.size() && text::IsAsciiDigit(s[i]);
}

void readColour(LineCursor& in, std::uint32_t& colour) {
  for (const int shift : {16, 8, 0}) {
    const auto line = in.next();
    if (!line || !startsWithNumber(*line)) continue;
    const auto component = std::uint32_t(std::clamp(int32(*line), 0, 255));
    colour = (colour & ~(0xFFu << shift)) | (component << shift);
  }
}

void readWidth(LineCursor& in, std::int32_t& width) {
  if (const auto line = in.next())
    width = std::clamp(int32(*line), graph::kMinPenWidth, graph::kMaxPenWidth);
}

}  // namespace

PreferencesData DecodePreferences(QByteArrayView bytes, const PreferencesData& current) {
  PreferencesData d = current;
  d.version = 0;
  d.languageFromSystem = false;
  LineCursor in(bytes);

  in.skip();
  readInt(in, d.version);
  in.skip();
  if (const auto line = in.next()) d.longueur = text::CDbl(*line);
  in.skip();
  readInt(in, d.unit);
  in.skip();
  readInt(in, d.langage);
  in.skip();
  readInt(in, d.orientation);
  in.skip();
  readInt(in, d.mwTop);
  readInt(in, d.mwLeft);

  // The list read replaces the one in memory. The paths end where the count says, or at the
  // first line that holds a number: no path the program writes is one, and the default index
  // after the paths is, so a count larger than the paths leaves the lines after them their
  // meaning. However large the count, no more than 15 paths are ever kept.
  d.recents.clear();
  d.indexDefaultRecent = -1;
  in.skip();
  std::int32_t count = 0;
  readInt(in, count);
  QStringList captions;
  for (std::int32_t i = 0; i < count && !in.atEnd() && !startsWithNumber(*in.peek()); ++i) {
    const std::string_view line = *in.next();
    const QString path = QString::fromUtf8(line.data(), qsizetype(line.size()));
    if (OpenRecentModule_200::IsStorablePath(path))
      OpenRecentModule_200::AddEntry(d.recents, captions, path);
  }
  readInt(in, d.indexDefaultRecent);

  if (!in.atEnd()) {
    in.skip();
    d.checkAtStart = text::SameText(in.next().value_or(std::string_view()), "true");
  }
  if (d.version > 2) {
    if (const auto line = in.next()) {
      d.languageFromSystem = text::Val(*line) == 1.0;
      d.automatic = d.languageFromSystem;
    }
  }
  if (d.version > 3) {
    in.skip();
    readColour(in, d.AxisColor);
    readColour(in, d.BgkColor);
    readColour(in, d.StrokeColor);
    readWidth(in, d.AxisThickness);
    readWidth(in, d.StrokeThickness);
  }
  if (d.version > 4) {
    in.skip();
    readInt(in, d.mantissaSize);
  }
  return d;
}

QByteArray EncodePreferences(const PreferencesData& d) {
  QByteArray out;
  const auto line = [&out](QByteArrayView text) {
    out += text;
    out += '\n';
  };
  const auto number = [&line](std::int32_t value) { line(QByteArray::number(value)); };
  const auto colour = [&number](std::uint32_t c) {
    number(std::int32_t((c >> 16) & 0xFF));
    number(std::int32_t((c >> 8) & 0xFF));
    number(std::int32_t(c & 0xFF));
  };

  line("PrefsVersion");
  number(d.version);
  line("Ref Length");
  line(QByteArray::fromStdString(text::Format(d.longueur, "###.00000")));
  line("Units");
  number(d.unit);
  line("Langage");
  number(d.langage);
  line("Orientation");
  number(d.orientation);
  line("Old MW position");
  number(d.mwTop);
  number(d.mwLeft);
  line("NbrRecents");
  number(std::int32_t(d.recents.size()));
  for (const QString& path : d.recents) line(path.toUtf8());
  number(d.indexDefaultRecent);
  line("CheckAtStart");
  line(d.checkAtStart ? "true" : "false");
  line(d.automatic ? "1" : "0");
  line("WGraph properties");
  colour(d.AxisColor);
  colour(d.BgkColor);
  colour(d.StrokeColor);
  number(d.AxisThickness);
  number(d.StrokeThickness);
  line("MantissaSize");
  number(d.mantissaSize);
  return out;
}
