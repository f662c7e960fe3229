#pragma once
#include <QFont>
#include <QString>

#include <cstdint>
#include <memory>

// How the controls measure text: the height of one line and the width of a string in a font.
// Layout tests install a measure of their own so that sizes do not depend on installed fonts.
namespace controls {

class TextMeasure {
public:
  virtual ~TextMeasure() = default;
  virtual std::int32_t lineHeight(const QFont& font) = 0;
  virtual double width(const QFont& font, const QString& text) = 0;
};

TextMeasure& textMeasure();
// Replaces the measure; nullptr restores the one that asks Qt's font metrics.
void installTextMeasure(std::unique_ptr<TextMeasure> measure);

}  // namespace controls
