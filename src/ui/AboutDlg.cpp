/*
 * Builds and runs the About box, a modal dialog of fixed size whose labels, two link labels, icon
 * and text area are placed by absolute coordinates in the constructor. Init fills every text and
 * restacks the lower widgets below the web link. It runs once from the constructor and again on
 * each window activation and each show, so the local address and version are read afresh every
 * time the box appears. OK only hides the box, while an accepted close event schedules its
 * deletion. The local address comes from a function handed in through SetLocalAddressSource and
 * kept in a function-local static.
 */
#include "ui/AboutDlg.h"

#include "platform/DialogWindow.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "platform/TextArea.h"
#include "platform/TextSize.h"
#include "ui/Pictures.h"
#include "ui/RovezBasic.h"
#include "ui/RovezBasicTexts.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSysInfo>
#include <QTextEdit>

namespace {

// Reparents, places and styles the given label, then returns it, so a label can be made, set up
// and stored in one expression; it takes a QLabel* so that it serves TLinkLabel too.
QLabel* makeLabel(QWidget* parent, QLabel* l, const QRect& r, int textSize) {
  l->setParent(parent);
  l->setGeometry(r);
  l->setAlignment(Qt::AlignCenter);
  l->setFont(platform::WithTextSize(l->font(), textSize));
  l->setStyleSheet(QStringLiteral("color: #000000;"));
  return l;
}

// Must run after makeLabel: setStyleSheet replaces the whole sheet, so the black colour set there
// gives way to the link's blue and underline.
void makeLink(TLinkLabel* l) {
  l->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
  // The pointing finger over the link, the standard pointer elsewhere.
  l->setCursor(Qt::PointingHandCursor);
}

// Empty until SetLocalAddressSource stores a function; Init tests it before calling, so an unset
// source yields an empty address instead of a bad_function_call.
std::function<QString()>& localAddressSource() {
  static std::function<QString()> source;
  return source;
}

// The version text fixed at build time by the ORDINATA_VERSION macro; without the macro the
// version label shows only its prefix.
QString longVersion() {
#ifdef ORDINATA_VERSION
  return QStringLiteral(ORDINATA_VERSION);
#else
  return QString();
#endif
}

}  // namespace

// The base handler runs first; the signal then follows every press, whatever the button and
// wherever it lands in the label.
void TLinkLabel::mousePressEvent(QMouseEvent* e) {
  QLabel::mousePressEvent(e);
  emit MouseDown();
}

TAboutDlg::TAboutDlg() {
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  // Minimised while modal it would leave the program blocked with nothing on screen.
  platform::refuseMinimising(*this);
  // Only a starting size: Init, run at the end of the constructor, replaces the height with one
  // computed from the restacked widgets.
  setFixedSize(342, 527);

  PBOk = new QPushButton(QStringLiteral("Ok"), this);
  PBOk->setGeometry(131, 477, 80, 20);
  PBOk->setDefault(true);
  PBOk->setFont(platform::WithTextSize(PBOk->font(), 11));
  STCopyright = makeLabel(this, new QLabel, QRect(20, 200, 302, 20), 11);
  // The vertical positions given here for STemailTo and the widgets below it are overwritten by
  // Init; the heights (20) are kept and feed its arithmetic.
  STVersion = makeLabel(this, new QLabel, QRect(20, 178, 302, 20), 11);
  STLocalIP = makeLabel(this, new QLabel, QRect(20, 155, 302, 20), 11);
  ImageWell1 = new QLabel(this);
  ImageWell1->setGeometry(107, 15, 128, 128);
  ImageWell1->setScaledContents(true);
  // With no loadable icon the image well stays empty and the box still opens.
  if (const QImage* icon = Icon128()) ImageWell1->setPixmap(QPixmap::fromImage(*icon));
  STUpdate = makeLabel(this, new QLabel, QRect(41, 335, 260, 20), 11);
  // Created without a parent; makeLabel on the next line gives it the dialog as parent and so as
  // owner.
  STURL = new TLinkLabel(QStringLiteral("Velmarin"));
  makeLabel(this, STURL, QRect(41, 357, 260, 20), 11);
  makeLink(STURL);
  EFAbout = new platform::RichTextArea(this);
  EFAbout->setGeometry(20, 234, 302, 89);
  EFAbout->setFont(platform::WithTextSize(EFAbout->font(), 11));
  EFAbout->setStyleSheet(QStringLiteral("color: #000000; background-color: #CBFCEA;"));
  EFAbout->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  EFAbout->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EFAbout->setTabChangesFocus(true);
  STemailTo = makeLabel(this, new QLabel(QStringLiteral(
                                  "Anregungen und Anmerkungen schreiben Sie bitte an:")),
                        QRect(20, 377, 302, 20), 11);
  STmailName = new TLinkLabel(QStringLiteral("Velmarin"));
  makeLabel(this, STmailName, QRect(41, 395, 260, 20), 11);
  makeLink(STmailName);
  STSystem = makeLabel(this, new QLabel, QRect(28, 420, 294, 20), 12);
  STSystemName = makeLabel(this, new QLabel, QRect(20, 445, 302, 20), 12);

  setTabOrder(PBOk, EFAbout);

  // Each handler is wrapped by platform::guarded under a name, so the slot runs through that
  // wrapper rather than directly.
  connect(PBOk, &QPushButton::clicked, this, platform::guarded("PBOk_Action", [this](bool) { PBOk_Action(); }));
  connect(STURL, &TLinkLabel::MouseDown, this,
          platform::guarded("STURL_MouseDown", [this] { STURL_MouseDown(); }));
  connect(STmailName, &TLinkLabel::MouseDown, this,
          platform::guarded("STmailName_MouseDown", [this] { STmailName_MouseDown(); }));

  // The system labels are filled once here, since they do not change during a run; Event_Open then
  // runs Init for the remaining texts and the layout.
  STSystem_Open();
  STSystemName_Open();
  Event_Open();
}

void TAboutDlg::STSystem_Open() { STSystem->setText(QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()); }

void TAboutDlg::STSystemName_Open() { STSystemName->setText(QSysInfo::prettyProductName()); }

void TAboutDlg::Event_Open() { Init(); }

void TAboutDlg::Event_Activate() { Init(); }

// Init runs before the base class handles the activation, and the event is always passed on
// whatever Init does.
bool TAboutDlg::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate)
    platform::guard("AboutDlg.Event_Activate", [this] { Event_Activate(); });
  return QDialog::event(e);
}

// Init runs here as well as on activation, so the texts are current even when the box is shown
// without becoming the active window.
void TAboutDlg::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  platform::guard("AboutDlg.Event_Activate", [this] { Event_Activate(); });
}

// Hiding through OK sends no close event, so that box survives for reuse; only an accepted close
// from the close box deletes it, after control returns to the event loop.
void TAboutDlg::closeEvent(QCloseEvent* e) {
  QDialog::closeEvent(e);
  // The close box discards the box; OK only hides it.
  if (e->isAccepted()) deleteLater();
}

// Restacking example with the constructor's geometry: STURL at y 357 gives STemailTo 377,
// STmailName 395, STSystem 395+20+5 = 420, STSystemName 420+20+5 = 445 and PBOk 445+32 = 477; the
// height then becomes 477 + PBHeight + 20.
void TAboutDlg::Init() {
  STCopyright->setText(RovezBasic::STCopyrightText);
  setWindowTitle(RovezBasic::AboutTitle());
  STVersion->setText(RovezBasic::STVersionText + longVersion());
  // The source is called on each Init; with none the label ends in the colon with nothing after
  // it.
  const QString address = localAddressSource() ? localAddressSource()() : QString();
  STLocalIP->setText(RovezBasic::STLocalIPText + QLatin1Char(':') + address);
  STUpdate->setText(RovezBasic::STUpdateText);
  EFAbout->setPlainText(RovezBasic::AboutStr);
  // Only the height changes; the width of 80 set in the constructor stays.
  PBOk->resize(PBOk->width(), RovezBasic::PBHeight);
  STemailTo->setVisible(true);
  STemailTo->setEnabled(true);
  STmailName->setVisible(true);
  STmailName->setEnabled(true);
  STemailTo->move(STemailTo->x(), STURL->y() + 20);
  STmailName->move(STmailName->x(), STemailTo->y() + 18);
  STSystem->move(STSystem->x(), STmailName->y() + STmailName->height() + 5);
  STSystemName->move(STSystemName->x(), STSystem->y() + STSystem->height() + 5);
  PBOk->move(PBOk->x(), STSystemName->y() + 32);
  setFixedSize(width(), PBOk->y() + PBOk->height() + 20);
}

// A plain hide: no close event, so closeEvent does not delete the box.
void TAboutDlg::PBOk_Action() { hide(); }

void TAboutDlg::STURL_MouseDown() { platform::opener().openUrl(RovezBasic::QuillSiteURL); }

void TAboutDlg::STmailName_MouseDown() { platform::opener().openUrl(RovezBasic::QuillSiteMail); }

// The box reached by the rest of the program; platform::sharedInstance decides when it is made.
TAboutDlg& AboutDlg() { return platform::sharedInstance<TAboutDlg>(); }

// Replaces any earlier source; the new one takes effect at the next Init, that is the next show or
// activation.
void SetLocalAddressSource(std::function<QString()> source) { localAddressSource() = std::move(source); }
