/*
 * Keeps one measure for the whole program in a function-local static, created on first use as the
 * Qt font-metrics measure. textMeasure lends it and installTextMeasure swaps it.
 */
#include "controls/TextMeasure.h"

#include <QFontMetrics>
#include <QFontMetricsF>

namespace controls {

namespace {

class QtTextMeasure final : public TextMeasure {
public:
  std::int32_t lineHeight(const QFont& font) override { return QFontMetrics(font).height(); }
  double width(const QFont& font, const QString& text) override {
    return QFontMetricsF(font).horizontalAdvance(text);
  }
};

std::unique_ptr<TextMeasure>& current() {
  static std::unique_ptr<TextMeasure> measure = std::make_unique<QtTextMeasure>();
  return measure;
}

}  // namespace

TextMeasure& textMeasure() { return *current(); }

void installTextMeasure(std::unique_ptr<TextMeasure> measure) {
  // The previous measure is destroyed here, so references from textMeasure must not outlive the
  // swap.
  current() = measure ? std::move(measure) : std::make_unique<QtTextMeasure>();
}

}  // namespace controls
