/*
 * Implements the numeric entry field: a QLineEdit child set inside a margin, whose textChanged
 * runs EF_TextChange through platform::guarded. Each change scans the whole text with
 * controls::scanEntry against limits(). A refusal is undone through writeOwnText, which lowers
 * TextCanChange so the rewrite is not scanned again, and a range breach shows the range message
 * and turns the text red. SetValue writes without notifying, while Increase and Decrease write
 * through setText so the stepped text is validated like typing. Style setters change a TextStyle
 * and reapply it as the line edit's font.
 */
#include "controls/CEditNum.h"

#include "controls/TextMeasure.h"
#include "controls/ZelGlobals.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "text/Convert.h"
#include "text/Format.h"
#include "text/Rounding.h"
#include "ui/RovezBasic.h"

#include <QEvent>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

constexpr Color Red = 0xFF0000;

QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

CEditNum::CEditNum(QWidget* parent) : QWidget(parent) {
  resize(80, 22);
  // The outer widget takes no focus itself; setFocusProxy below hands it to the line edit.
  setFocusPolicy(Qt::NoFocus);
  ef_ = new QLineEdit(this);
  ef_->setGeometry(0, 0, 80, 22);
  ef_->setFrame(true);
  ef_->setAlignment(controls::alignmentFor(2));
  ef_->setFocusPolicy(Qt::StrongFocus);
  setFocusProxy(ef_);
  connect(ef_, &QLineEdit::textChanged, this,
          platform::guarded("CEditNum.EF_TextChange", [this](const QString&) { EF_TextChange(); }));
  EF_Open();
  // TextCanChange stays false until Event_Open, so text changes made during construction are not
  // scanned.
  Event_Open();
}

void CEditNum::EF_Open() {
  // Resets to a default TextStyle, then black text on a white base.
  style_ = controls::TextStyle{};
  applyStyle();
  applyTextColour(0x000000);
  SetBackColor(0xFFFFFF);
}

void CEditNum::Event_Open() {
  SetLangage();
  TextCanChange = true;
  // Margin is still 0 here, so the outer widget takes the line edit's 80 by 22 size.
  resize(ef_->width() + 2 * Margin, ef_->height() + 2 * Margin);
  ef_->move(Margin, Margin);
  AFormat = QStringLiteral("-###.0##");
  EF_Open();
  HasMaxValue = false;
  HasMinValue = false;
}

void CEditNum::Event_Activate() {
  SetLangage();
  // Resize raises Margin to at least 5. With width 80 and a line height of 16, the edit becomes 80
  // by 24 and the widget 90 by 34.
  Resize(Margin, ef_->width());
}

bool CEditNum::event(QEvent* e) {
  // Qt passes a window's activation on to its visible children.
  if (e->type() == QEvent::WindowActivate) platform::guard("CEditNum.Event_Activate", [this] { Event_Activate(); });
  return QWidget::event(e);
}

// ---- typing and validation ----

void CEditNum::EF_TextChange() {
  if (!TextCanChange) return;
  WarningFired = false;
  const QString text = ef_->text();
  // Type 2 is real mode, and any other value scans as an integer.
  const bool real = Type == 2;
  const bool ok = real ? EntryRealIsOk(text) : EntryIntIsOk(text);
  // scan has already undone the refused text or shown the range message, so Value keeps its
  // previous number.
  if (!ok) {
    platform::sound().beep();
    return;
  }
  // An emptied field is not a number yet: nothing to report, the value stays.
  if (text.isEmpty()) return;
  Value = controls::entryValue(text, real ? controls::EntryMode::Real : controls::EntryMode::Integer);
  if (Value != LastValue) {
    // Noted before the owner hears of it, so an owner that writes the text again is compared
    // with the value it was just told.
    LastValue = Value;
    // Emitted only when the value differs from the last one reported, so retyping the same number
    // stays silent.
    emit ValueChanged(Value);
  }
}

bool CEditNum::EntryRealIsOk(const QString& text) { return scan(text, controls::EntryMode::Real); }

bool CEditNum::EntryIntIsOk(const QString& text) { return scan(text, controls::EntryMode::Integer); }

bool CEditNum::scan(const QString& text, controls::EntryMode mode) {
  // Reset on every scan, so the red left by a range message clears once the text is accepted
  // again.
  applyTextColour(controls::standardTextColour());
  const controls::ScanResult r = controls::scanEntry(text, mode, limits());
  using Outcome = controls::ScanResult::Outcome;
  switch (r.outcome) {
    case Outcome::Accepted:
      return true;
    case Outcome::Refused:
      // The rewrite goes through writeOwnText so it raises no further scan, and the cursor is put
      // back at the refused position.
      writeOwnText(controls::withoutRefused(text, r));
      ef_->setCursorPosition(int(r.at));
      return false;
    case Outcome::BelowMinimum:
    case Outcome::AboveMaximum:
      if (WarningFired) return false;
      platform::messages().plain(controls::rangeMessage(
          r.outcome == Outcome::BelowMinimum ? StrMin : StrMax, r.value, r.limit));
      // Red is set after the message, overriding the standard colour set at the top of this scan.
      applyTextColour(Red);
      WarningFired = true;
      return false;
  }
  return false;
}

void CEditNum::SetLangage() {
  controls::RangeTemplates t;
  // The texts are replaced only when the language has templates; otherwise the earlier ones stay.
  if (controls::rangeTemplatesFor(RovezBasic::Langage, t)) {
    StrMin = t.below;
    StrMax = t.above;
  }
}

controls::EntryLimits CEditNum::limits() const {
  controls::EntryLimits l;
  l.hasMin = HasMinValue;
  l.hasMax = HasMaxValue;
  l.iMin = IMinValue;
  l.iMax = IMaxValue;
  l.dMin = DMinValue;
  l.dMax = DMaxValue;
  return l;
}

void CEditNum::writeOwnText(const QString& text) {
  // Lowered around setText so EF_TextChange ignores the textChanged this write fires.
  TextCanChange = false;
  ef_->setText(text);
  TextCanChange = true;
}

// ---- value, limits, steps ----

void CEditNum::SetValue(double v) {
  Value = v;
  // LastValue is not updated here, so a later typed number equal to v is still reported if it
  // differs from the last reported value.
  writeOwnText(fromStd(text::Format(Value, AFormat.toStdString())));
  Type = 2;
}

void CEditNum::SetValue(std::int32_t v) {
  Value = v;
  writeOwnText(fromStd(text::Str(Value)));
  Type = 0;
}

void CEditNum::SetMaxValue(std::int32_t max) {
  IMaxValue = max;
  // Setting a limit arms it; Event_Open clears both flags again. Integer and real limits are kept
  // apart and both go to limits().
  HasMaxValue = true;
}

void CEditNum::SetMaxValue(double max) {
  DMaxValue = max;
  HasMaxValue = true;
}

void CEditNum::SetMinValue(std::int32_t min) {
  IMinValue = min;
  HasMinValue = true;
}

void CEditNum::SetMinValue(double min) {
  DMinValue = min;
  HasMinValue = true;
}

// Stored without sign; the direction comes from Increase or Decrease.
void CEditNum::SetStep(double step) { DPas = std::fabs(step); }

// The step goes through double, so the magnitude of the lowest int32 is taken without integer
// overflow.
void CEditNum::SetStep(std::int32_t step) { IPas = text::toInt32(std::fabs(static_cast<double>(step))); }

void CEditNum::Increase() { step(+1); }

void CEditNum::Decrease() { step(-1); }

void CEditNum::step(int direction) {
  // The write below is validated like typing and reports the new value when it differs.
  if (Type == 2) {
    const double d = controls::stepReal(ef_->text(), DPas, direction, limits());
    ef_->setText(fromStd(text::Format(d, AFormat.toStdString())));
    // Set after setText, whose validation stores the parsed display; this overwrites that with the
    // exact sum.
    Value = d;  // the sum itself, not its rounded display
  } else {
    const std::int32_t n = controls::stepInteger(ef_->text(), IPas, direction, limits());
    ef_->setText(fromStd(text::Str(n)));
    Value = n;
  }
}

// ---- size and style ----

void CEditNum::Resize(std::int32_t margin, std::int32_t width) {
  const std::int32_t h = controls::textMeasure().lineHeight(controls::toQFont(style_));
  // The edit height is 1.5 line heights of the current font, and negative sizes are clamped to 0.
  ef_->resize(std::max(width, 0), std::max(text::toInt32(1.5 * h), 0));
  Margin = std::max(margin, 5);
  resize(ef_->width() + 2 * Margin, ef_->height() + 2 * Margin);
  ef_->move(Margin, Margin);
}

std::int32_t CEditNum::WidthToShow(const QString& text) const {
  QStyleOptionFrame opt;
  opt.initFrom(ef_);
  // The frame width is filled in so the style computes the same contents rectangle the framed line
  // edit uses.
  opt.lineWidth = ef_->hasFrame() ? ef_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, ef_) : 0;
  const QRect room =
      ef_->style()->subElementRect(QStyle::SE_LineEditContents, &opt, ef_).marginsRemoved(ef_->textMargins());
  constexpr int kInnerMargin = 2;  // QLineEdit's own space on each side of its text
  // beside is the part of the edit's width not available to text, plus the inner margins. Width 80
  // with room 74 gives 6 + 4 = 10.
  const int beside = ef_->width() - room.width() + 2 * kInnerMargin;
  const double w = controls::textMeasure().width(controls::toQFont(style_), text);
  // The text width is rounded up so a fractional pixel is not clipped.
  return beside + static_cast<std::int32_t>(std::ceil(w));
}

void CEditNum::applyTextColour(Color colour) {
  // The mask keeps only the 24 RGB bits.
  textColour_ = colour & 0xFFFFFFu;
  QPalette p = ef_->palette();
  p.setColor(QPalette::Text, controls::toQColor(textColour_));
  ef_->setPalette(p);
}

void CEditNum::applyStyle() { ef_->setFont(controls::toQFont(style_)); }

void CEditNum::SetTextColor(Color colour) { applyTextColour(colour); }

void CEditNum::SetBackColor(Color colour) {
  BackColor = colour;
  QPalette p = ef_->palette();
  // The Base role is the background behind the edit's text.
  p.setColor(QPalette::Base, controls::toQColor(colour));
  ef_->setPalette(p);
}

void CEditNum::SetTextBold(bool on) {
  style_.bold = on;
  applyStyle();
}

void CEditNum::SetTextItalic(bool on) {
  style_.italic = on;
  applyStyle();
}

void CEditNum::SetTextUnderline(bool on) {
  style_.underline = on;
  applyStyle();
}

void CEditNum::SetTextSize(std::int32_t size) {
  style_.size = size;
  applyStyle();
}

void CEditNum::SetTextFont(const QString& name) {
  style_.name = name;
  applyStyle();
}

void CEditNum::SetTextAlign(std::int32_t code) { ef_->setAlignment(controls::alignmentFor(code)); }

void CEditNum::SetTextFont(const TFont& font) {
  SetTextFont(font.Name);
  SetTextSize(font.Size);
  // The colour goes through applyTextColour, so textColour() reports it until the next scan resets
  // it.
  SetTextColor(font.Colour);
  SetTextBold(font.Bold);
  SetTextItalic(font.Italic);
  SetTextUnderline(font.UnderLine);
}

void CEditNum::CheckVersion() const {
  ZelGlobals::CheckKitVersion(QStringLiteral("CEditNum version: ("), ZelGlobals::KitVersion);
}
