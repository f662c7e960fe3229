/*
 * Runs the plot-settings dialog: three colour swatches, two pen-width fields and OK, Cancel and
 * Reset buttons. Each showing calls Resize, which lays the dialog out in the current language and
 * loads the swatches and fields from the public properties. Pressing a swatch opens the colour
 * picker and writes the chosen colour into its property at once. OK copies the swatches and widths
 * into the properties and sets IsOk. Cancel only clears IsOk, and Reset loads the default style
 * into the properties and widgets.
 */
#include "graph/WAskColorThickness.h"

#include "calc/Calc.h"
#include "controls/CombiEditNumStd.h"
#include "graph/ColorSwatch.h"
#include "graph/GraphTypes.h"
#include "platform/DialogWindow.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "text/Rounding.h"
#include "ui/RovezBasic.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QLabel* colourLabel(QWidget* parent, int top, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(20, top, 145, 20);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setStyleSheet(QStringLiteral("color: #000000;"));
  return label;
}

ColorSwatch* swatch(QWidget* parent, int top) {
  auto* s = new ColorSwatch(parent);
  s->setGeometry(177, top, 40, 20);
  return s;
}

QPushButton* button(QWidget* parent, const QRect& r, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setGeometry(r);
  b->setAutoDefault(false);
  return b;
}

// The value is clamped before the limits are set, so a stored width outside
// kMinPenWidth..kMaxPenWidth shows as the nearest limit. The caption is set before Resize so the
// layout fits it.
void layOutWidth(CombiEditNumStd& field, const QString& caption, std::int32_t value, int top) {
  field.DispoLeg = 1;
  field.DispoArrow = 0;
  field.SetText(caption);
  field.Resize(3, 30);
  field.SetValue(std::clamp(value, graph::kMinPenWidth, graph::kMaxPenWidth));
  field.SetMinValue(graph::kMinPenWidth);
  field.SetMaxValue(graph::kMaxPenWidth);
  field.SetStep(std::int32_t(1));
  field.move(20, top);
}

}  // namespace

TWAskColorThickness::TWAskColorThickness() {
  setWindowTitle(QStringLiteral("Paramètres du tracé"));
  setModal(true);
  setWindowFlags(platform::fixedDialogFlags());
  platform::refuseMinimising(*this);
  // Only a starting size. Resize sets the real width and height from the laid-out widgets.
  setFixedSize(kDesignWidth, 282);

  STPaperColor = colourLabel(this, 14, QStringLiteral("Couleur du papier"));
  STStrokeColor = colourLabel(this, 37, QStringLiteral("Couleur du trait"));
  STAxisColor = colourLabel(this, 60, QStringLiteral("Couleur des axes"));
  RPaper = swatch(this, 14);
  RStroke = swatch(this, 37);
  RAxis = swatch(this, 60);
  CombiEditNumStdStroke = new CombiEditNumStd(this);
  CombiEditNumStdStroke->setGeometry(118, 87, 100, 50);
  CombiEditNumStdAxis = new CombiEditNumStd(this);
  CombiEditNumStdAxis->setGeometry(119, 148, 100, 50);
  PBOk = button(this, QRect(20, 242, 100, 20), QStringLiteral("Ok"));
  PBOk->setDefault(true);
  PBCancel = button(this, QRect(139, 242, 100, 20), QStringLiteral("Ok"));
  PBReset = button(this, QRect(69, 210, 120, 20), QStringLiteral("Reset"));

  // The tab chain runs through the edit fields inside the two width controls rather than the
  // controls themselves. The swatches are left out of it.
  setTabOrder(CombiEditNumStdStroke->EditNumC()->EF(), CombiEditNumStdAxis->EditNumC()->EF());
  setTabOrder(CombiEditNumStdAxis->EditNumC()->EF(), PBOk);
  setTabOrder(PBOk, PBCancel);
  setTabOrder(PBCancel, PBReset);

  using platform::guarded;
  // Each handler is wrapped in guarded under its own name, as are the other handlers connected
  // here.
  connect(RPaper, &ColorSwatch::pressed, this, guarded("RPaper_MouseDown", [this] { RPaper_MouseDown(); }));
  connect(RStroke, &ColorSwatch::pressed, this,
          guarded("RStroke_MouseDown", [this] { RStroke_MouseDown(); }));
  connect(RAxis, &ColorSwatch::pressed, this, guarded("RAxis_MouseDown", [this] { RAxis_MouseDown(); }));
  connect(PBOk, &QPushButton::clicked, this, guarded("PBOk_Action", [this](bool) { PBOk_Action(); }));
  connect(PBCancel, &QPushButton::clicked, this,
          guarded("PBCancel_Action", [this](bool) { PBCancel_Action(); }));
  connect(PBReset, &QPushButton::clicked, this,
          guarded("PBReset_Action", [this](bool) { PBReset_Action(); }));
}

void TWAskColorThickness::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::guard("WAskColorThickness.Resize", [this] { Resize(); });
}

void TWAskColorThickness::Resize() {
  // The stroke width sits 10 pixels below the axis-colour label, and the axis width sits 10 pixels
  // below the stroke width.
  layOutWidth(*CombiEditNumStdStroke, Calc::StrStrokeThickness, StrokeThickness,
              STAxisColor->y() + STAxisColor->height() + 10);
  layOutWidth(*CombiEditNumStdAxis, Calc::StrAxisThickness, AxisThickness,
              CombiEditNumStdStroke->y() + CombiEditNumStdStroke->height() + 10);

  // A caption too long for the window's own width (kDesignWidth) widens the window instead of
  // being cut.
  const int fieldsRight = std::max(CombiEditNumStdStroke->x() + CombiEditNumStdStroke->width(),
                                   CombiEditNumStdAxis->x() + CombiEditNumStdAxis->width());
  // The window never gets narrower than kDesignWidth.
  setFixedWidth(std::max(kDesignWidth, fieldsRight));

  PBOk->resize(PBOk->width(), RovezBasic::PBHeight);
  PBCancel->resize(PBCancel->width(), RovezBasic::PBHeight);
  // Captions come from RovezBasic here, replacing those given in the constructor.
  PBOk->setText(RovezBasic::StrOk);
  PBCancel->setText(RovezBasic::StrCancel);

  // Reset is centred across the current width. At 259 pixels with a 120-pixel button, x is the
  // int32 of 69.5.
  PBReset->setGeometry(text::toInt32((width() - PBReset->width()) / 2.0),
                       CombiEditNumStdAxis->y() + CombiEditNumStdAxis->height() + 10,
                       PBReset->width(), RovezBasic::PBHeight);
  // OK and Cancel share one row, 10 pixels below Reset. The height then ends 20 pixels below that
  // row.
  PBOk->move(PBOk->x(), PBReset->y() + PBReset->height() + 10);
  PBCancel->move(PBCancel->x(), PBOk->y());
  setFixedSize(width(), PBOk->y() + PBOk->height() + 20);

  RPaper->setFill(BgkColor);
  RStroke->setFill(StrokeColor);
  RAxis->setFill(AxisColor);

  setWindowTitle(Calc::StrStrokeParameters);
  STPaperColor->setText(Calc::StrPaperColor);
  STStrokeColor->setText(Calc::StrStrokeColor);
  STAxisColor->setText(Calc::StrAxisColor);
  // Cleared at each showing, so a dialog hidden by anything but OK reads as not confirmed.
  IsOk = false;
}

// The picker starts from the swatch's colour. An empty result, when nothing was picked, leaves
// both the swatch and the property as they were. The property is then read back from the swatch,
// so the two agree.
void TWAskColorThickness::pickInto(ColorSwatch* target, Color& property) {
  // The prompt is English in every language.
  const auto chosen = platform::colorPicker().pick(target->fill(), QStringLiteral("Select a Color"));
  if (!chosen) return;
  target->setFill(*chosen);
  property = target->fill();
}

bool TWAskColorThickness::RPaper_MouseDown() {
  pickInto(RPaper, BgkColor);
  return false;
}

bool TWAskColorThickness::RStroke_MouseDown() {
  pickInto(RStroke, StrokeColor);
  return false;
}

bool TWAskColorThickness::RAxis_MouseDown() {
  pickInto(RAxis, AxisColor);
  return false;
}

void TWAskColorThickness::PBOk_Action() {
  AxisColor = RAxis->fill();
  StrokeColor = RStroke->fill();
  BgkColor = RPaper->fill();
  // The width controls hold doubles; they are converted to int32 here.
  AxisThickness = text::toInt32(CombiEditNumStdAxis->GetValue());
  StrokeThickness = text::toInt32(CombiEditNumStdStroke->GetValue());
  IsOk = true;
  hide();
}

void TWAskColorThickness::PBCancel_Action() {
  IsOk = false;
  hide();
}

void TWAskColorThickness::PBReset_Action() {
  // The properties take the default style at once, and the widgets are then refreshed from them.
  // IsOk is left untouched, so Reset alone does not confirm.
  graph::SetStyleOf(*this, graph::Style());
  RAxis->setFill(AxisColor);
  RPaper->setFill(BgkColor);
  RStroke->setFill(StrokeColor);
  CombiEditNumStdAxis->SetValue(AxisThickness);
  CombiEditNumStdStroke->SetValue(StrokeThickness);
}

// Every caller gets the same dialog, so properties set by one caller are still there for the next.
TWAskColorThickness& WAskColorThickness() { return platform::sharedInstance<TWAskColorThickness>(); }
