/*
 * Turns the kit's text look into Qt values: a TextStyle into a QFont built on the application
 * font, 0xRRGGBB colours into and out of QColor, and alignment codes into Qt alignment flags.
 */
#include "controls/TextStyle.h"

#include "platform/TextSize.h"
#include <QApplication>
#include <QPalette>

namespace controls {

QFont toQFont(const TextStyle& style) {
  QFont font = QApplication::font();
  // An empty name, or "System" in any letter case, keeps the application font's family.
  if (!style.name.isEmpty() && style.name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0)
    font.setFamilies({style.name});
  platform::SetTextSize(font, style.size);
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  return font;
}

// Only the low 24 bits count and the colour comes back opaque; fromQColor drops alpha the same
// way, so 0xFF336699 comes back as 0x336699.
QColor toQColor(Color colour) { return QColor::fromRgb(static_cast<QRgb>(colour & 0xFFFFFFu)); }

Color fromQColor(const QColor& colour) { return static_cast<Color>(colour.rgb() & 0xFFFFFFu); }

Color standardTextColour() { return fromQColor(QApplication::palette().color(QPalette::Text)); }

Qt::Alignment alignmentFor(std::int32_t code) {
  switch (code) {
    case 2:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case 3:
      return Qt::AlignRight | Qt::AlignVCenter;
    default:  // 0 default and 1 left, and codes the kit does not know
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace controls
