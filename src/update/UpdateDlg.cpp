/*
 * Builds the modal update dialog at fixed pixel positions and handles the user's answers. The
 * constructor connects each button and a one-second repeating timer through platform guard
 * wrappers, and a WindowActivate event runs Event_Activate. Yes sets IsOk to true. No, Ok, Abort
 * and a timer tick all set it to false. Each of these stops the timer and hides the dialog.
 * IsVersionLessThan compares two major.minor.patch texts as numbers. UpdateDlg() returns the one
 * shared instance.
 */
#include "update/UpdateDlg.h"

#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "text/Convert.h"
#include "text/Fields.h"
#include "text/Rounding.h"
#include "text/Strings.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/UpdateGlobals.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>

// CustomizeWindowHint with only WindowTitleHint gives a title bar without close, minimise or
// maximise buttons.
TUpdateDlg::TUpdateDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setModal(true);
  setWindowTitle(QStringLiteral("Checking update"));
  resize(576, 240);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);

  HTMLViewer1 = new QWidget(this);
  HTMLViewer1->setGeometry(20, 14, 536, 139);
  HTMLViewer1->setVisible(false);

  // Every button sits on the row at y 204 and is 80 by 20 pixels. Neither flag is set, so pressing
  // Return presses none of them.
  auto button = [this](int left, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setGeometry(left, 204, 80, 20);
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
  };
  // Creation order is the tab order.
  PBNo = button(166, "Non");
  PBYes = button(340, "Oui");
  PBOk = button(254, "Ok");

  // This text is only a placeholder: Event_Activate replaces it with StrWebPatient and hides the
  // label.
  STProgramIsUpdate = new QLabel(
      QStringLiteral("There is a newer version (10.21). Do you wish to get the update ?\""), this);
  STProgramIsUpdate->setGeometry(20, 171, 536, 20);
  STProgramIsUpdate->setAlignment(Qt::AlignCenter);
  STProgramIsUpdate->setTextInteractionFlags(Qt::NoTextInteraction);
  STProgramIsUpdate->setWordWrap(false);
  // The text colour is forced to black, whatever the style's palette says.
  QPalette black = STProgramIsUpdate->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  STProgramIsUpdate->setPalette(black);

  // The bar starts hidden at the bottom left. Event_Activate moves it across the top.
  ProgBarURL = new QProgressBar(this);
  ProgBarURL->setGeometry(20, 203, 134, 20);
  ProgBarURL->setRange(0, 100);
  ProgBarURL->setValue(0);
  ProgBarURL->setVisible(false);

  PBAbort = button(476, "Abort");
  PBAbort->setVisible(false);

  // The timer repeats every 1000 ms. It is started here and again on every activation.
  TimerUpdate = new QTimer(this);
  TimerUpdate->setInterval(1000);
  TimerUpdate->setSingleShot(false);

  // The bool that clicked() sends is dropped. The member handler then runs inside
  // platform::guarded under the name given.
  auto onClick = [this](QPushButton* b, const char* name, void (TUpdateDlg::*handler)()) {
    connect(b, &QPushButton::clicked, this,
            platform::guarded(name, [this, handler](bool) { (this->*handler)(); }));
  };
  onClick(PBNo, "PBNo_Action", &TUpdateDlg::PBNo_Action);
  onClick(PBYes, "PBYes_Action", &TUpdateDlg::PBYes_Action);
  onClick(PBOk, "PBOk_Action", &TUpdateDlg::PBOk_Action);
  onClick(PBAbort, "PBAbort_Action", &TUpdateDlg::PBAbort_Action);
  connect(TimerUpdate, &QTimer::timeout, this, [this] {
    platform::guard("TimerUpdate_Action", [this] { TimerUpdate_Action(); });
  });
  TimerUpdate->start();

  // Event_Open has to run last, because it resizes widgets that only exist from this point on.
  Event_Open();
}

void TUpdateDlg::Event_Open() {
  // The height of each of these five widgets becomes RovezBasic::PBHeight, and each keeps its
  // width.
  for (QWidget* w : {static_cast<QWidget*>(PBAbort), static_cast<QWidget*>(PBNo),
                     static_cast<QWidget*>(PBOk), static_cast<QWidget*>(PBYes),
                     static_cast<QWidget*>(ProgBarURL)})
    w->resize(w->width(), RovezBasic::PBHeight);
}

bool TUpdateDlg::event(QEvent* e) {
  // Only window activation is intercepted, and every event still goes on to QDialog::event.
  if (e->type() == QEvent::WindowActivate)
    platform::guard("Event_Activate", [this] { Event_Activate(); });
  return QDialog::event(e);
}

// The web view follows the right edge; everything else stays where the constructor put it.
void TUpdateDlg::resizeEvent(QResizeEvent* e) {
  // Taking 40 pixels off the width keeps a 20-pixel margin on each side. For example, 576 gives
  // 536, the width the constructor sets. The max keeps the width from going below 0.
  HTMLViewer1->resize(std::max(0, e->size().width() - 40), HTMLViewer1->height());
  QDialog::resizeEvent(e);
}

void TUpdateDlg::Event_Activate() {
  // The bar takes the web widget's place at the top: x 20, y 14, and the dialog's width minus 40.
  ProgBarURL->setGeometry(20, 14, width() - 40, ProgBarURL->height());
  ProgBarURL->setValue(0);
  // This centres Abort 5 pixels below the bar. For example, a 576-pixel dialog and an 80-pixel
  // button give x = (576 − 80) / 2 = 248.
  PBAbort->move(text::toInt32((width() - PBAbort->width()) / 2.0),
                ProgBarURL->y() + ProgBarURL->height() + 5);
  PBAbort->setVisible(true);
  STProgramIsUpdate->setVisible(false);
  STProgramIsUpdate->setText(SparkleModule::StrWebPatient);
  NumberOfTry = 0;
  TimerUpdate->start();
  // No web view loads WebAdress here: the program has no web engine.
}

void TUpdateDlg::TimerUpdate_Action() {
  // Each tick adds one try and then calls DoAbort, which stops the timer and hides the dialog. So
  // a tick runs once for each start of the timer.
  NumberOfTry += 1;
  DoAbort();
  // The label's own flag: the dialog around it is hidden.
  STProgramIsUpdate->setHidden(!STProgramIsUpdate->isHidden());
}

// The error text is shown as a plain message, and NoError is cleared so that callers can see the
// failure.
void TUpdateDlg::HTMLViewer1_Error(std::int32_t, const QString& errorMessage) {
  platform::messages().plain(errorMessage);
  NoError = false;
}

void TUpdateDlg::HTMLViewer1_DocumentProgressChanged(const QString&, std::int32_t percentageComplete) {
  // Negative percentages are ignored. Values above the maximum are capped, so 130 shows as 100.
  if (percentageComplete < 0) return;
  ProgBarURL->setValue(std::min(percentageComplete, ProgBarURL->maximum()));
  // repaint() paints the bar straight away instead of waiting for the event loop.
  ProgBarURL->repaint();
}

void TUpdateDlg::PBYes_Action() {
  IsOk = true;
  TimerUpdate->stop();
  hide();
}

void TUpdateDlg::PBNo_Action() {
  IsOk = false;
  TimerUpdate->stop();
  hide();
}

// Ok answers the same way as No: IsOk ends up false.
void TUpdateDlg::PBOk_Action() { PBNo_Action(); }

void TUpdateDlg::DoAbort() {
  IsOk = false;
  TimerUpdate->stop();
  hide();
}

bool TUpdateDlg::IsVersionLessThan(const QString& first, const QString& second) {
  const std::string a = first.toStdString(), b = second.toStdString();
  // n is the smaller of the two field counts, so both texts must have exactly three fields. For
  // example, "2.0" against "2.0.3" gives n = 2 and takes the error branch.
  const int n = std::min(text::CountFields(a, "."), text::CountFields(b, "."));
  if (n != 3) {
    // The message appears only once per dialog instance, but AfficheSiUpToDate is cleared on every
    // bad comparison.
    if (!MsgAlreadyPublished) {
      platform::messages().plain(SparkleModule::StrVersionNumbers + QLatin1Char(' ') + first +
                                 SparkleModule::StrOr + QLatin1Char('"') + second +
                                 QLatin1Char('"') + SparkleModule::StrBadFormat);
      MsgAlreadyPublished = true;
    }
    SparkleModule::AfficheSiUpToDate = false;
    return false;
  }
  const std::string minorA = text::NthField(a, ".", 2), minorB = text::NthField(b, ".", 2);
  // The scale is 10 raised to one more than the length of the longer minor field. This lets the
  // minor value sit below the major without overlapping it, and the patch is added as a decimal
  // fraction. For example, "2.0.3" against "2.10.1" gives scale 1000, so 2000 + 0 + 0.3 = 2000.3
  // against 2000 + 10 + 0.1 = 2010.1, and the answer is true.
  const double scale = std::pow(10.0, std::max(text::Len(minorA), text::Len(minorB)) + 1);
  auto value = [scale](const std::string& v, const std::string& minor) {
    return text::Val(text::NthField(v, ".", 1)) * scale + text::Val(minor) +
           text::CDbl("0." + text::NthField(v, ".", 3));
  };
  return value(a, minorA) < value(b, minorB);
}

void TUpdateDlg::CheckVersion() {
  UpdateGlobals::CheckVersion(QStringLiteral("UpdateDlg version: ("), UpdateGlobals::kDialogVersion,
                              UpdateGlobals::kDialogVersion);
}

// sharedInstance creates the dialog on the first call and returns the same object on every later
// call.
TUpdateDlg& UpdateDlg() { return platform::sharedInstance<TUpdateDlg>(); }
