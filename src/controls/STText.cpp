/*
 * A QLabel inside a container widget, sized from its text. style_ collects the font settings, and
 * applyStyle rebuilds the label's font from it after each change. Colour goes through the label's
 * palette and transparency through its auto-fill. The constructor runs ST_Open and then
 * Event_Open, which set the defaults: margin 0, alignment 0, black, "System" at 12, plain and
 * transparent.
 */
#include "controls/STText.h"

#include "controls/TextMeasure.h"
#include "controls/ZelGlobals.h"
#include "text/Rounding.h"

#include <QLabel>
#include <QPalette>

STText::STText(QWidget* parent) : QWidget(parent) {
  resize(147, 20);
  setFocusPolicy(Qt::NoFocus);
  st_ = new QLabel(this);
  st_->setGeometry(0, 0, 135, 20);
  st_->setWordWrap(false);
  st_->setTextInteractionFlags(Qt::NoTextInteraction);
  st_->setTextFormat(Qt::PlainText);
  st_->setAlignment(controls::alignmentFor(0));
  // Event_Open's SetTextTransparent(true) overrides this, so the label starts without a filled
  // background.
  st_->setAutoFillBackground(true);
  applyStyle();
  ST_Open();
  Event_Open();
}

// Margin 0 replaces the field's initial 1.
void STText::ST_Open() { Margin = 0; }

void STText::Event_Open() {
  SetTextMargin(0);
  SetTextAlign(0);
  SetTextColor(0x000000);
  SetTextFont(QStringLiteral("System"));
  SetTextSize(12);
  SetTextBold(false);
  SetTextItalic(false);
  SetTextUnderline(false);
  SetTextTransparent(true);
}

void STText::SetText(const QString& text) {
  st_->setText(text);
  Resize();
}

void STText::ReSetText(const QString& text) { st_->setText(text); }

void STText::SetText(const QString& text, const TFont& font) {
  // The font goes first so that Resize measures the text in it.
  SetTextFont(font);
  st_->setText(text);
  Resize();
}

void STText::SetTextFont(const TFont& font) {
  SetTextFont(font.Name);
  SetTextSize(font.Size);
  SetTextColor(font.Colour);
  SetTextBold(font.Bold);
  SetTextItalic(font.Italic);
  SetTextUnderline(font.UnderLine);
}

void STText::SetTextFont(const QString& name) {
  style_.name = name;
  applyStyle();
}

void STText::SetTextSize(std::int32_t size) {
  style_.size = static_cast<double>(size);
  applyStyle();
}

void STText::SetTextColor(Color colour) {
  QPalette p = st_->palette();
  p.setColor(QPalette::WindowText, controls::toQColor(colour));
  st_->setPalette(p);
}

void STText::SetTextMargin(std::int32_t margin) { Margin = margin; }

void STText::SetTextBold(bool on) {
  style_.bold = on;
  applyStyle();
}

void STText::SetTextItalic(bool on) {
  style_.italic = on;
  applyStyle();
}

void STText::SetTextUnderline(bool on) {
  style_.underline = on;
  applyStyle();
}

void STText::SetTextAlign(std::int32_t code) { st_->setAlignment(controls::alignmentFor(code)); }

// Transparent: the label lets its parent's background show through.
void STText::SetTextTransparent(bool on) { st_->setAutoFillBackground(!on); }

void STText::applyStyle() { st_->setFont(controls::toQFont(style_)); }

void STText::Resize() {
  // With empty text the label keeps its height but takes width 0, so the container is only 2 *
  // Margin wide.
  if (st_->text().isEmpty())
    st_->resize(0, st_->height());
  else
    SetSTWhidth();
  resize(st_->width() + 2 * Margin, st_->height() + 2 * Margin);
  st_->move(Margin, Margin);
}

void STText::SetSTWhidth() {
  const QFont font = controls::toQFont(style_);
  auto& measure = controls::textMeasure();
  const std::int32_t h = measure.lineHeight(font);
  double w = measure.width(font, st_->text());
  // Bold text is widened by 0.3 of the line height: 6 more pixels for a 20-pixel line.
  if (style_.bold) w += 0.3 * static_cast<double>(h);
  // Negative measurements are held at 0.
  st_->resize(std::max(text::toInt32(w), 0), std::max(h, 0));
  resize(st_->width() + 2 * Margin, st_->height() + 2 * Margin);
}

void STText::CheckVersion() const {
  ZelGlobals::CheckKitVersion(QStringLiteral("STText version: ("), ZelGlobals::KitVersion);
}
