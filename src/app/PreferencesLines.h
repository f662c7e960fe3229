#pragma once
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <optional>

// Values as lines of text, for App.ReadColor and App.WriteColor; the preferences file itself
// is decoded whole by DecodePreferences (PreferencesCodec.h). Past the end of the stream
// there is no line: a value the stream lacks keeps the value it had.
class PreferencesLineReader {
public:
  explicit PreferencesLineReader(QTextStream& stream) : stream_(stream) {}
  std::optional<QString> line();
  std::optional<std::int32_t> int32();  // Val, then the one Double-to-Int32 rule

private:
  QTextStream& stream_;
};

// One colour as three lines R, G, B; each component read is brought into 0..255. A colour
// whose three lines are not all there is none.
void WriteColorLines(QTextStream& stream, std::uint32_t colour);
std::optional<std::uint32_t> ReadColorLines(PreferencesLineReader& reader);

// Decimal text of an Int32, the same under every locale.
QString IntLine(std::int32_t value);
