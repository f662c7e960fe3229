/*
 * Applies the program's text-size rule to a font.
 */
#include "platform/TextSize.h"

#include "text/Rounding.h"

#include <QGuiApplication>

#include <algorithm>

namespace platform {

// A positive size goes through text::toInt32 and is raised to at least 1 pixel; otherwise the
// application font is copied, by pixel size when it has one, else by point size.
void SetTextSize(QFont& font, double size) {
  if (size > 0) {
    font.setPixelSize(std::max(1, text::toInt32(size)));
    return;
  }
  const QFont standard = QGuiApplication::font();
  if (standard.pixelSize() > 0) {
    font.setPixelSize(standard.pixelSize());
  } else {
    font.setPointSizeF(standard.pointSizeF());
  }
}

QFont WithTextSize(QFont base, double size) {
  SetTextSize(base, size);
  return base;
}

}  // namespace platform
