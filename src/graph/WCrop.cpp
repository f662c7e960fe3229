/*
 * Runs the reframing dialog. Each showing calls Event_Activate, which lays out four rows and fills
 * them with Calc's data extrema as read-only text. It also shows the window properties as the
 * screen bounds, and sets the radio choice and margin field from AAutoMargin and AAutoMarginValue.
 * In automatic mode, each radio click or margin change reruns AdjustAuto. That computes the window
 * from the extrema and margin, stores it in the properties and previews it. OK in manual mode
 * parses and checks the four typed bounds, stays open with a message if they fail, and otherwise
 * stores them. Cancel and the title bar's close only clear IsOk.
 */
#include "graph/WCrop.h"

#include "calc/Calc.h"
#include "calc/MarginLimits.h"
#include "controls/CombiEditNumStd.h"
#include "graph/CropBounds.h"
#include "graph/Scales.h"
#include "platform/DialogWindow.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "text/Rounding.h"
#include "ui/RovezBasic.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Opaque grey marks a read-only bound field, and white marks an editable one.
constexpr QRgb kGrey = 0xFFBFBFBF;
constexpr QRgb kWhite = 0xFFFFFFFF;

QLabel* rightLabel(QWidget* parent, const QRect& r, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(r);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

void setBackground(QLineEdit* field, QRgb colour) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, QColor::fromRgb(colour));
  field->setPalette(palette);
}

void setEditable(QLineEdit* field, bool editable) {
  field->setReadOnly(!editable);
  setBackground(field, editable ? kWhite : kGrey);
}

QLineEdit* boundField(QWidget* parent, const QRect& r) {
  auto* field = new QLineEdit(parent);
  field->setGeometry(r);
  field->setAlignment(Qt::AlignCenter);
  // Every bound field starts read-only. Only RBAutoAdjust makes the screen bounds editable.
  setEditable(field, false);
  return field;
}

// Keeps the widget's x and changes only its top.
void moveTop(QWidget* w, int top) { w->move(w->x(), top); }

}  // namespace

TWCrop::TWCrop() {
  setWindowTitle(QString());
  setModal(true);
  setWindowFlags(platform::fixedDialogFlags());
  platform::refuseMinimising(*this);
  // The size is fixed at design values, and Event_Activate moves widgets inside it without
  // resizing the window.
  setFixedSize(457, 302);

  PBOk = new QPushButton(QStringLiteral("OK"), this);
  PBOk->setGeometry(20, 256, 100, 20);
  PBOk->setDefault(true);
  PBCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PBCancel->setGeometry(337, 256, 100, 20);
  PBCancel->setAutoDefault(false);
  STXmin = rightLabel(this, QRect(20, 15, 55, 20), QStringLiteral("Xmin"));
  STXmax = rightLabel(this, QRect(20, 37, 55, 20), QStringLiteral("Xmax"));
  STFdeXMin = rightLabel(this, QRect(20, 66, 55, 20), QStringLiteral("f(x)min"));
  STFdeXMax = rightLabel(this, QRect(20, 92, 55, 20), QStringLiteral("f(x)max"));
  EFXmin = boundField(this, QRect(80, 14, 118, 22));
  EFXmax = boundField(this, QRect(80, 37, 118, 22));
  EFFdeXmin = boundField(this, QRect(80, 65, 118, 22));
  EFFdeXMax = boundField(this, QRect(80, 91, 118, 22));
  STXminScreen = rightLabel(this, QRect(206, 14, 110, 20), QString());
  STXmaxScreen = rightLabel(this, QRect(206, 37, 110, 20), QString());
  STYMinScreen = rightLabel(this, QRect(206, 66, 110, 20), QString());
  STYmaxScreen = rightLabel(this, QRect(206, 91, 110, 20), QString());
  EFXminScreen = boundField(this, QRect(319, 14, 118, 22));
  EFXmaxScreen = boundField(this, QRect(319, 37, 118, 22));
  EFYminScreen = boundField(this, QRect(319, 65, 118, 22));
  EFYMaxScreen = boundField(this, QRect(319, 91, 118, 22));
  RBAuto = new QRadioButton(this);
  RBAuto->setGeometry(63, 129, 173, 20);
  RBManu = new QRadioButton(this);
  RBManu->setGeometry(254, 129, 183, 20);
  CombiEditNumStd1 = new CombiEditNumStd(this);
  CombiEditNumStd1->setGeometry(164, 161, 100, 58);

  using platform::guarded;
  connect(PBOk, &QPushButton::clicked, this, guarded("WCrop.PBOk_Action", [this](bool) { PBOk_Action(); }));
  connect(PBCancel, &QPushButton::clicked, this,
          guarded("WCrop.PBCancel_Action", [this](bool) { PBCancel_Action(); }));
  // clicked is the user's choice only; the selection set while loading raises nothing.
  connect(RBAuto, &QRadioButton::clicked, this,
          guarded("WCrop.RBAuto_Action", [this](bool) { RBAuto_Action(); }));
  connect(RBManu, &QRadioButton::clicked, this,
          guarded("WCrop.RBManu_Action", [this](bool) { RBManu_Action(); }));
  connect(CombiEditNumStd1, &CombiEditNumStd::CValueChanged, this,
          guarded("WCrop.CombiEditNumStd1_CValueChanged",
                  [this](double v) { CombiEditNumStd1_CValueChanged(v); }));
}

void TWCrop::closeEvent(QCloseEvent* event) {
  // Routed through Cancel so IsOk is cleared. Accepting the event lets the close go ahead.
  platform::guard("WCrop.PBCancel_Action", [this] { PBCancel_Action(); });
  event->accept();
}

void TWCrop::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::guard("WCrop.Event_Activate", [this] { Event_Activate(); });
}

void TWCrop::Event_Activate() {
  IsOk = false;
  for (QPushButton* b : {PBOk, PBCancel}) b->resize(b->width(), RovezBasic::PBHeight);
  PBOk->setText(RovezBasic::StrOk);
  PBCancel->setText(RovezBasic::StrCancel);

  // Four rows, 5 pixels apart; the labels and the screen-bound fields follow their rows.
  QLineEdit* const rows[] = {EFXmin, EFXmax, EFFdeXmin, EFFdeXMax};
  QLabel* const dataLabels[] = {STXmin, STXmax, STFdeXMin, STFdeXMax};
  QLabel* const screenLabels[] = {STXminScreen, STXmaxScreen, STYMinScreen, STYmaxScreen};
  QLineEdit* const screenFields[] = {EFXminScreen, EFXmaxScreen, EFYminScreen, EFYMaxScreen};
  const QString screenTexts[] = {Calc::StrScreenXmin, Calc::StrScreenXmax, Calc::StrScreenYmin,
                                 Calc::StrScreenYmax};
  // The rows start at 14 and each row's height plus 5 is added. With 22-pixel fields the rows sit
  // at 14, 41, 68 and 95.
  int top = 14;
  for (int i = 0; i < 4; ++i) {
    moveTop(rows[i], top);
    top += rows[i]->height() + 5;
  }
  for (int i = 0; i < 4; ++i) moveTop(dataLabels[i], rows[i]->y());
  for (int i = 0; i < 4; ++i) {
    moveTop(screenLabels[i], rows[i]->y());
    screenLabels[i]->setText(screenTexts[i]);
  }
  for (int i = 0; i < 4; ++i) moveTop(screenFields[i], rows[i]->y());

  // The data extrema are shown only. Nothing in this dialog reads them back from these fields.
  EFXmin->setText(graph::BoundText(Calc::AbsMin));
  EFXmax->setText(graph::BoundText(Calc::AbsMax));
  EFFdeXmin->setText(graph::BoundText(Calc::OrdMin));
  EFFdeXMax->setText(graph::BoundText(Calc::OrdMax));
  // The screen bounds show the properties as the caller left them. Showing the dialog does not run
  // AdjustAuto, so the automatic preview changes only on a radio click or a margin change.
  showBounds();

  moveTop(RBAuto, EFFdeXMax->y() + EFFdeXMax->height() + 5);
  moveTop(RBManu, RBAuto->y());
  RBAuto->setText(Calc::StrMarginAuto);
  RBManu->setText(Calc::StrMarginManu);

  CombiEditNumStd1->DispoLeg = 2;
  CombiEditNumStd1->DispoArrow = 1;
  // The caption first, so the layout is made for the text it will show.
  CombiEditNumStd1->SetText(Calc::StrMarginPercent);
  CombiEditNumStd1->Resize(1, 50, 0x7F7F7F);
  // Clamped to kMinMargin..kMaxMargin before the limits are set, so an out-of-range stored margin
  // shows as the nearest limit.
  CombiEditNumStd1->SetValue(std::clamp(AAutoMarginValue, calc::kMinMargin, calc::kMaxMargin));
  CombiEditNumStd1->SetMinValue(calc::kMinMargin);
  CombiEditNumStd1->SetMaxValue(calc::kMaxMargin);
  CombiEditNumStd1->SetStep(std::int32_t(1));
  // Centred across the dialog, 5 pixels below the radio row.
  CombiEditNumStd1->move(text::toInt32((width() - CombiEditNumStd1->width()) / 2.0),
                         RBAuto->y() + RBAuto->height() + 5);

  // Exclusive radio buttons: choosing the other one is how the first is deselected.
  (AAutoMargin ? RBAuto : RBManu)->setChecked(true);
  // setChecked raises no clicked signal, so the look for the mode is applied directly here.
  RBAutoAdjust(RBAuto->isChecked());
  setWindowTitle(Calc::StrCrop);
}

void TWCrop::showBounds() {
  EFXminScreen->setText(graph::BoundText(XXmin));
  EFXmaxScreen->setText(graph::BoundText(XXmax));
  EFYminScreen->setText(graph::BoundText(YYmin));
  EFYMaxScreen->setText(graph::BoundText(YYmax));
}

void TWCrop::RBAutoAdjust(bool automatic) {
  CombiEditNumStd1->setVisible(automatic);
  for (QLineEdit* f : {EFXminScreen, EFXmaxScreen, EFYminScreen, EFYMaxScreen})
    setEditable(f, !automatic);
}

void TWCrop::AdjustAuto() {
  // In manual mode the typed bounds and the properties are left alone.
  if (!RBAuto->isChecked()) return;
  // The margin goes into the property as soon as it changes, not only at OK.
  AAutoMarginValue = text::toInt32(CombiEditNumStd1->GetValue());
  const graph::Extrema extrema{Calc::AbsMin, Calc::AbsMax, Calc::OrdMin, Calc::OrdMax};
  // Inverse is passed through so the automatic window is built for a graph that shows x = f(y).
  const graph::Window w = graph::AutoWindow(extrema, AAutoMarginValue, Inverse);
  XXmin = w.Xmin;
  XXmax = w.Xmax;
  YYmin = w.Ymin;
  YYmax = w.Ymax;
  showBounds();
}

// Both radio handlers read RBAuto's state, because a click on either one changes both.
void TWCrop::RBAuto_Action() {
  RBAutoAdjust(RBAuto->isChecked());
  AdjustAuto();
}

void TWCrop::RBManu_Action() {
  RBAutoAdjust(RBAuto->isChecked());
  AdjustAuto();
}

// The value passed in is ignored. AdjustAuto reads the field itself.
void TWCrop::CombiEditNumStd1_CValueChanged(double) { AdjustAuto(); }

void TWCrop::PBOk_Action() {
  // Automatic OK does not recompute the window. The properties keep the last AdjustAuto result, or
  // the caller's values if the margin and mode were never touched.
  if (RBAuto->isChecked()) {
    AAutoMargin = true;
    AAutoMarginValue = text::toInt32(CombiEditNumStd1->GetValue());
    IsOk = true;
    hide();
    return;
  }
  // Each screen bound is parsed from its field's text. The read-only fields in automatic mode are
  // not reached here.
  const graph::Window typed{graph::BoundValue(EFXminScreen->text()),
                            graph::BoundValue(EFXmaxScreen->text()),
                            graph::BoundValue(EFYminScreen->text()),
                            graph::BoundValue(EFYMaxScreen->text())};
  const graph::BoundsCheck check = graph::CheckManualWindow(typed);
  // IsOk stays false and the dialog stays shown, so the user can fix the fields and press OK
  // again.
  if (!check.ok()) {
    // The typed bounds stay in their fields for correction; nothing is taken from them.
    platform::messages().plain(graph::BoundsMessage(check, Calc::StrErrorX, Calc::StrErrorY,
                                                    Calc::StrInvalidExtrema));
    return;
  }
  // The four bounds are stored only after they pass the check, together with the manual mode.
  AAutoMargin = false;
  XXmin = typed.Xmin;
  XXmax = typed.Xmax;
  YYmin = typed.Ymin;
  YYmax = typed.Ymax;
  IsOk = true;
  hide();
}

// Any window AdjustAuto wrote while the dialog was open stays in the properties. A false IsOk
// tells the caller not to use them.
void TWCrop::PBCancel_Action() {
  IsOk = false;
  hide();
}

TWCrop& WCrop() { return platform::sharedInstance<TWCrop>(); }
