/*
 * Joins a caption (STText), a numeric field (CEditNum) and up/down arrows into one widget that
 * re-emits the field's value changes as CValueChanged. The constructor builds the parts at fixed
 * starting geometry. It connects the field and arrows through platform::guarded wrappers. Either
 * Resize stores the margin and outline, then calls resizeParts. resizeParts resizes the field, and
 * Dispose reads every part's size and position, passes them to controls::Dispose with DispoLeg and
 * DispoArrow and applies the result; only then are the parts shown. paintEvent reads the stored
 * outline state, and the text setters forward to the field, the caption or both.
 */
#include "controls/CombiEditNumStd.h"

#include "controls/CombiLayout.h"
#include "controls/TextStyle.h"
#include "controls/ZelGlobals.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

CombiEditNumStd::CombiEditNumStd(QWidget* parent) : QWidget(parent) {
  resize(100, 50);
  // These are starting positions only: the caption on top, with field and arrows on a row at y 25.
  // Dispose starts from them and keeps whatever it does not place, such as all of them when
  // DispoLeg is outside 0 to 3.
  stTextC_ = new STText(this);
  stTextC_->setGeometry(11, 0, 80, 22);
  stTextC_->hide();
  editNumC_ = new CEditNum(this);
  editNumC_->setGeometry(11, 25, 50, 22);
  editNumC_->Margin = 0;
  editNumC_->IPas = 0;
  editNumC_->hide();
  arrowUDC_ = new UpDownArrows(this);
  arrowUDC_->setGeometry(64, 25, 11, 23);
  arrowUDC_->hide();
  // The field inside keeps this size until the first Resize.
  editNumC_->EF()->resize(50, 22);

  connect(editNumC_, &CEditNum::ValueChanged, this,
          platform::guarded("CombiEditNumStd.EditNumC_ValueChanged",
                            [this](double v) { EditNumC_ValueChanged(v); }));
  connect(arrowUDC_, &UpDownArrows::Up, this,
          platform::guarded("CombiEditNumStd.ArrowUDC_Up", [this] { ArrowUDC_Up(); }));
  connect(arrowUDC_, &UpDownArrows::Down, this,
          platform::guarded("CombiEditNumStd.ArrowUDC_Down", [this] { ArrowUDC_Down(); }));
  Event_Open();
}

void CombiEditNumStd::Event_Open() {
  arrowUDC_->resize(11, 23);
  Setlangage();
}

void CombiEditNumStd::Event_Activate() { editNumC_->SetLangage(); }

void CombiEditNumStd::Setlangage() { editNumC_->SetLangage(); }

bool CombiEditNumStd::event(QEvent* e) {
  // Only WindowActivate is handled here, and the event still goes on to QWidget::event, so default
  // handling is kept for it and for every other type.
  if (e->type() == QEvent::WindowActivate)
    platform::guard("CombiEditNumStd.Event_Activate", [this] { Event_Activate(); });
  return QWidget::event(e);
}

void CombiEditNumStd::EditNumC_ValueChanged(double value) { emit CValueChanged(value); }

void CombiEditNumStd::ArrowUDC_Up() {
  // The field changes its own value, and update() then repaints the composite so the outline is
  // redrawn.
  editNumC_->Increase();
  update();
}

void CombiEditNumStd::ArrowUDC_Down() {
  editNumC_->Decrease();
  update();
}

void CombiEditNumStd::SetValue(std::int32_t v) { editNumC_->SetValue(v); }

void CombiEditNumStd::SetValue(double v) { editNumC_->SetValue(v); }

void CombiEditNumStd::SetValue(double v, const QString& format) {
  editNumC_->SetValue(v);
  editNumC_->AFormat = format;
}

void CombiEditNumStd::SetMaxValue(std::int32_t max) { editNumC_->SetMaxValue(max); }
void CombiEditNumStd::SetMaxValue(double max) { editNumC_->SetMaxValue(max); }
void CombiEditNumStd::SetMinValue(std::int32_t min) { editNumC_->SetMinValue(min); }
void CombiEditNumStd::SetMinValue(double min) { editNumC_->SetMinValue(min); }
void CombiEditNumStd::SetStep(double step) { editNumC_->SetStep(step); }
void CombiEditNumStd::SetStep(std::int32_t step) { editNumC_->SetStep(step); }
void CombiEditNumStd::SetText(const QString& caption) { stTextC_->SetText(caption); }
double CombiEditNumStd::GetValue() const { return editNumC_->GetValue(); }

void CombiEditNumStd::Resize(std::int32_t margin, std::int32_t fieldWidth, Color outline) {
  // The arrows are hidden while the layout changes and shown again at the end of resizeParts.
  arrowUDC_->hide();
  Margin = margin;
  Outline = true;
  // The top byte of outline is dropped, keeping 0xRRGGBB: 0xFF336699 is stored as 0x336699.
  OutlineColor = outline & 0xFFFFFFu;
  resizeParts(fieldWidth);
}

void CombiEditNumStd::Resize(std::int32_t margin, std::int32_t fieldWidth) {
  arrowUDC_->hide();
  Margin = margin;
  Outline = false;
  // This goes back to the default grey, so outlineColour reports 0x7F7F7F after a frameless
  // Resize.
  OutlineColor = 0x7F7F7F;
  resizeParts(fieldWidth);
}

void CombiEditNumStd::resizeParts(std::int32_t fieldWidth) {
  editNumC_->Resize(0, fieldWidth);  // below 5: the field takes its own least margin
  // Must follow the field's Resize, since Dispose reads the field's new width and height.
  Dispose();
  // The parts are shown only after Dispose, so they appear already in place, the first time
  // included.
  arrowUDC_->show();
  editNumC_->show();
  stTextC_->show();
  update();
}

void CombiEditNumStd::Dispose() {
  // Sizes and current positions are both passed, because controls::Dispose keeps from before any
  // edge it does not place. Example with DispoLeg 1, margin 2 and widths caption 40, field 50,
  // arrows 11: Cx 3, Fx 43, Ax 93 and W 93 + 11 + 2 + 6 = 112.
  controls::PartSizes s;
  s.Cw = stTextC_->width();
  s.Ch = stTextC_->height();
  s.Fw = editNumC_->width();
  s.Fh = editNumC_->height();
  s.Ah = arrowUDC_->height();
  s.Aw = arrowUDC_->width();
  controls::Placement before;
  before.Cx = stTextC_->x();
  before.Cy = stTextC_->y();
  before.Fx = editNumC_->x();
  before.Fy = editNumC_->y();
  before.Ax = arrowUDC_->x();
  before.Ay = arrowUDC_->y();
  before.W = width();
  before.H = height();
  const controls::Placement p = controls::Dispose(s, before, Margin, DispoLeg, DispoArrow);
  stTextC_->move(p.Cx, p.Cy);
  editNumC_->move(p.Fx, p.Fy);
  arrowUDC_->move(p.Ax, p.Ay);
  // The composite takes the width and height that controls::Dispose computed, so paintEvent's
  // frame is drawn at the new size.
  resize(p.W, p.H);
}

void CombiEditNumStd::paintEvent(QPaintEvent*) {
  if (!Outline) return;
  QPainter p(this);
  // Antialiasing is used only when corners are rounded, so the square frame stays pixel-sharp.
  p.setRenderHint(QPainter::Antialiasing, Margin > 0);
  p.setPen(QPen(controls::toQColor(OutlineColor), 1));
  p.setBrush(Qt::NoBrush);
  // Pixel centres, so the 1-pixel line lies on the composite's outer pixels.
  const QRectF frame(0.5, 0.5, width() - 1.0, height() - 1.0);
  // Margin doubles as the corner radius: margin 4 gives 4-pixel rounded corners, and margin 0 or
  // less gives a square frame.
  if (Margin > 0)
    p.drawRoundedRect(frame, Margin, Margin);
  else
    p.drawRect(frame);
}

void CombiEditNumStd::SetTextColor(Color colour) { editNumC_->SetTextColor(colour); }
void CombiEditNumStd::SetTextFont(const QString& name) { editNumC_->SetTextFont(name); }
void CombiEditNumStd::SetTextSize(std::int32_t size) { editNumC_->SetTextSize(size); }
void CombiEditNumStd::SetTextBold(bool on) { editNumC_->SetTextBold(on); }
void CombiEditNumStd::SetTextItalic(bool on) { editNumC_->SetTextItalic(on); }
void CombiEditNumStd::SetTextUnderline(bool on) { editNumC_->SetTextUnderline(on); }

void CombiEditNumStd::SetTextBold(bool field, bool caption) {
  editNumC_->SetTextBold(field);
  stTextC_->SetTextBold(caption);
}

void CombiEditNumStd::SetTextColor(Color field, Color caption) {
  editNumC_->SetTextColor(field);
  stTextC_->SetTextColor(caption);
}

void CombiEditNumStd::SetTextFont(const QString& field, const QString& caption) {
  editNumC_->SetTextFont(field);
  stTextC_->SetTextFont(caption);
}

void CombiEditNumStd::SetTextItalic(bool field, bool caption) {
  editNumC_->SetTextItalic(field);
  stTextC_->SetTextItalic(caption);
}

void CombiEditNumStd::SetTextSize(std::int32_t field, std::int32_t caption) {
  editNumC_->SetTextSize(field);
  stTextC_->SetTextSize(caption);
}

void CombiEditNumStd::SetTextUnderline(bool field, bool caption) {
  editNumC_->SetTextUnderline(field);
  stTextC_->SetTextUnderline(caption);
}

void CombiEditNumStd::SetTextTransparent(bool on) { stTextC_->SetTextTransparent(on); }

void CombiEditNumStd::SetTextFont(const TFont& field) { editNumC_->SetTextFont(field); }

void CombiEditNumStd::SetTextFont(const TFont& field, const TFont& caption) {
  editNumC_->SetTextFont(field);
  stTextC_->SetTextFont(caption);
}

void CombiEditNumStd::CheckVersion() const {
  ZelGlobals::CheckKitVersion(QStringLiteral("CombiEditNumStd version: ("), ZelGlobals::KitVersion);
}
