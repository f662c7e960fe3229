/*
 * Builds the preferences dialog's controls at fixed positions. Then, on every show and every
 * activation, Init translates them, re-centres them left of the picture, clamps MantissaSize into
 * the decimals range and shows a fresh random sample with that many decimals. A language pick
 * applies at once through FixeLangage, which reruns the program-wide SetLangage. OK copies the
 * field's value into MantissaSize and sets Ok, while Cancel and Escape only clear Ok. Both hide
 * the dialog rather than close it, so the one shared instance from PrefsDlg() keeps its fields for
 * the caller to read back.
 */
#include "ui/PrefsDlg.h"

#include "calc/Calc.h"
#include "calc/DecimalsLimits.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "platform/DialogWindow.h"
#include "platform/Guard.h"
#include "platform/SharedInstance.h"
#include "platform/TextSize.h"
#include "text/Format.h"
#include "text/Random.h"
#include "text/Rounding.h"
#include "ui/AutoLangModule.h"
#include "ui/Pictures.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <initializer_list>

namespace {
constexpr double kSampleScale = 98.69604401089359;  // ten times pi squared

// Makes a centred label whose text colour comes from a style sheet; the parent owns it through
// Qt's parent chain, so nothing here deletes it.
QLabel* label(QWidget* parent, const QRect& r, const QString& text, const char* colour) {
  auto* l = new QLabel(text, parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colour)));
  return l;
}
}  // namespace

// The pattern is "+#." followed by one zero per decimal and then "e", so 3 decimals give
// "+#.000e". Zero or negative decimals leave "+#.e".
QString MantissaSample(double sample, std::int32_t decimals) {
  std::string pattern = "+#.";
  for (std::int32_t i = 1; i <= decimals; ++i) pattern += '0';
  pattern += 'e';
  // The double quotes stand around the number as they are.
  return QLatin1Char('"') + QString::fromStdString(text::Format(sample, pattern)) +
         QLatin1Char('"');
}

TPrefsDlg::TPrefsDlg() {
  setWindowTitle(QStringLiteral("Préférences"));
  setModal(true);
  setWindowFlags(platform::fixedDialogFlags());
  platform::refuseMinimising(*this);
  setFixedSize(539, 258);

  PBOk = new QPushButton(QStringLiteral("Ok"), this);
  PBOk->setGeometry(18, 212, 100, 20);
  PBOk->setDefault(true);
  PBCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PBCancel->setGeometry(419, 212, 100, 20);
  PPLangage = new QComboBox(this);
  PPLangage->setGeometry(110, 76, 133, 20);
  STLangage = label(this, QRect(110, 44, 133, 20), QStringLiteral("Choix du langage"), "#000000");
  // Only these four controls get size 11; the check box, the decimals field and the sample keep
  // the default font.
  for (QWidget* w : std::initializer_list<QWidget*>{PBOk, PBCancel, PPLangage, STLangage})
    w->setFont(platform::WithTextSize(w->font(), 11));
  ImageWell1 = new QLabel(this);
  ImageWell1->setGeometry(376, 14, 128, 128);
  ImageWell1->setScaledContents(true);
  // Without the picture the well stays empty.
  if (const QImage* icon = Icon128()) ImageWell1->setPixmap(QPixmap::fromImage(*icon));
  CBUpdAtStart = new QCheckBox(QStringLiteral("Sans_titre"), this);
  CBUpdAtStart->setGeometry(41, 14, 306, 20);
  CombiFormat = new CombiEditNumStd(this);
  CombiFormat->setGeometry(124, 101, 100, 50);
  STFormat = label(this, QRect(20, 163, 277, 20), QStringLiteral("Sans_titre"), "#7F7F7F");

  // Focus order: OK, Cancel, language, update check box, decimals field.
  setTabOrder(PBOk, PBCancel);
  setTabOrder(PBCancel, PPLangage);
  setTabOrder(PPLangage, CBUpdAtStart);
  // The tab stop is the field's inner line edit, where focus actually lands, not the composite
  // widget around it.
  setTabOrder(CBUpdAtStart, CombiFormat->EditNumC()->EF());

  connect(PBOk, &QPushButton::clicked, this, platform::guarded("PBOk_Action", [this](bool) { PBOk_Action(); }));
  connect(PBCancel, &QPushButton::clicked, this,
          platform::guarded("PBCancel_Action", [this](bool) { PBCancel_Action(); }));
  // activated is the user's pick only; rows and selections set by code do not raise it.
  connect(PPLangage, &QComboBox::activated, this,
          platform::guarded("PPLangage_Change", [this](int row) { PPLangage_Change(row); }));
  connect(CombiFormat, &CombiEditNumStd::CValueChanged, this,
          platform::guarded("CombiFormat_CValueChanged",
                            [this](double v) { CombiFormat_CValueChanged(v); }));
}

bool TPrefsDlg::event(QEvent* e) {
  // Init runs at every activation, so coming back from another window lays the dialog out again
  // and draws a new sample.
  if (e->type() == QEvent::WindowActivate)
    platform::guard("PrefsDlg.Event_Activate", [this] { Event_Activate(); });
  return QDialog::event(e);
}

void TPrefsDlg::showEvent(QShowEvent* e) {
  // Together with event, Init may run twice for one opening; each run recomputes everything from
  // MantissaSize and the current texts, drawing a new sample.
  QDialog::showEvent(e);
  // Not every platform activates a dialog when it is shown; the texts must be current anyway.
  platform::guard("PrefsDlg.Event_Activate", [this] { Event_Activate(); });
}

void TPrefsDlg::Event_Activate() { Init(); }

void TPrefsDlg::Init() {
  // A number of decimals out of range (an edited preferences file) is brought into range
  // here, so the field does not refuse it with a message at every activation.
  MantissaSize = std::clamp(MantissaSize, calc::kMinDecimals, calc::kMaxDecimals);

  AutoLangModule::SetPrefsLangage();
  setWindowTitle(RovezBasic::PrefsDlgTitle);
  STLangage->setText(RovezBasic::STLangageText);
  const int imageLeft = ImageWell1->x();
  // The check box is centred in the space left of the picture: with the picture at 376 and a width
  // of 306 it goes to (376 - 306) / 2 = 35.
  CBUpdAtStart->move(text::toInt32((imageLeft - CBUpdAtStart->width()) / 2.0), 14);
  CBUpdAtStart->setVisible(true);

  CombiFormat->DispoLeg = 1;
  CombiFormat->DispoArrow = 0;
  // The caption first, so the layout is made for the text it will show.
  CombiFormat->SetText(Calc::StrMantisseSize);
  // The field's own 20 pixels, or what "10" needs in the desktop's font.
  CombiFormat->Resize(
      3, std::max(20, CombiFormat->EditNumC()->WidthToShow(QString::number(calc::kMaxDecimals))));
  CombiFormat->SetText(Calc::StrMantisseSize);
  CombiFormat->SetValue(std::int32_t(MantissaSize - 1));
  CombiFormat->SetMinValue(calc::kMinDecimals);
  CombiFormat->SetMaxValue(calc::kMaxDecimals);
  CombiFormat->SetStep(std::int32_t(1));
  // The field sits 10 pixels below the language pop-up, the sample 5 below the field and the
  // buttons 10 below the sample, so the dialog's height follows the field's new size.
  CombiFormat->move(text::toInt32((imageLeft - CombiFormat->width()) / 2.0),
                    PPLangage->y() + PPLangage->height() + 10);

  STFormat->setText(QString());
  STFormat->move(text::toInt32((imageLeft - STFormat->width()) / 2.0),
                 CombiFormat->y() + CombiFormat->height() + 5);

  PBOk->resize(PBOk->width(), RovezBasic::PBHeight);
  PBCancel->resize(PBCancel->width(), RovezBasic::PBHeight);
  PPLangage->resize(PPLangage->width(), RovezBasic::ProgBarHeight);
  CBUpdAtStart->setVisible(true);

  PBOk->move(PBOk->x(), STFormat->y() + STFormat->height() + 10);
  PBCancel->move(PBCancel->x(), PBOk->y());
  // The width stays 539, and the height ends 20 pixels below the buttons.
  setFixedSize(width(), PBOk->y() + PBOk->height() + 20);

  // CombiFormat_CValueChanged sets this flag. If writing the text raised no change (for instance
  // because the same text was already there), the sample is made directly, so STFormat is not left
  // empty after Init.
  valueChangedDuringInit_ = false;
  CombiFormat->EditNumC()->EF()->setText(QString::number(MantissaSize));
  if (!valueChangedDuringInit_) CombiFormat_CValueChanged(CombiFormat->GetValue());
}

void TPrefsDlg::setUpdateAtStartCaption(const QString& caption) { CBUpdAtStart->setText(caption); }

// Each change draws a new random number, so the sample differs even when the count stays the same;
// the value is turned into a whole number of decimals.
void TPrefsDlg::CombiFormat_CValueChanged(double value) {
  valueChangedDuringInit_ = true;
  STFormat->setText(MantissaSample(text::Rnd() * kSampleScale, text::toInt32(value)));
}

// Row 0 is Automatic, and the rows after it follow Langage order: row 1 is Langage 0 (English) and
// row 3 is 2 (German).
void TPrefsDlg::PPLangage_Change(int row) {
  if (row == 0) {
    AutoLangModule::Automatic = true;
    RovezBasic::Langage = AutoLangModule::LangageFromText(AutoLangModule::kAutoLangage());
  } else {
    AutoLangModule::Automatic = false;
    RovezBasic::Langage = row - 1;
  }
  FixeLangage();
}

// SetLangage runs first, so the RovezBasic and Calc texts read just after it are already in the
// new language.
void TPrefsDlg::FixeLangage() {
  RovezBasic::SetLangage();
  setWindowTitle(RovezBasic::PrefsDlgTitle);
  CombiFormat->SetText(Calc::StrMantisseSize);
  STLangage->setText(RovezBasic::STLangageText);
  AutoLangModule::SetPrefsLangage();
}

// The field's value, kept within the bounds set in Init, becomes the new count; hiding keeps the
// instance for the next opening.
void TPrefsDlg::PBOk_Action() {
  Ok = true;
  MantissaSize = text::toInt32(CombiFormat->GetValue());
  hide();
}

// MantissaSize keeps its value as Init clamped it.
void TPrefsDlg::PBCancel_Action() {
  Ok = false;
  hide();
}

TPrefsDlg& PrefsDlg() { return platform::sharedInstance<TPrefsDlg>(); }
