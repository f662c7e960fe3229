#pragma once
#include <QColor>
#include <QFont>
#include <QString>

#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB

// The text look that the kit's setters describe: a font name ("System" is the desktop's
// font), a text size (platform::SetTextSize: pixels, 0 the desktop's size) and three style flags.
namespace controls {

struct TextStyle {
  QString name = QStringLiteral("System");
  double size = 0.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

QFont toQFont(const TextStyle& style);

QColor toQColor(Color colour);
Color fromQColor(const QColor& colour);

// The desktop's standard text colour (what a range message's red gives way to).
Color standardTextColour();

// Alignment codes of the kit: 0 default, 1 left, 2 centre, 3 right; vertically centred.
Qt::Alignment alignmentFor(std::int32_t code);

}  // namespace controls
