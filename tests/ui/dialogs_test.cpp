/*
 * Tests the preferences dialog, the About box, the tools palette and their pictures against a fake
 * platform. The Dialogs fixture resets shared program state before and after each test, builds the
 * shared menu bar and then applies the current language, so each test starts from the same
 * captions and values. Tests drive the dialogs the way a user would: they set fields, call Init,
 * type into fields, click Ok or Cancel, change the window state and run the event loop. They then
 * check layout coordinates, the values copied back and the messages recorded by the fake. The
 * dialogs come from accessor functions that return one shared instance.
 */
#include "app/App.h"
#include "controls/CombiEditNumStd.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/AboutDlg.h"
#include "ui/AutoLangModule.h"
#include "ui/MainMenuBar.h"
#include "ui/Pictures.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "ui/Tools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so the fake platform exists before TApp is constructed
// and is destroyed after it.
struct Dialogs : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  void SetUp() override {
    support::ResetProgramState();
    // The menu bar is created before the language is applied, because applying a language also
    // sets menu captions.
    MainMenuBar();
    RovezBasic::SetLangage();
  }
  // Resetting again keeps a changed language, decimal count or dialog from leaking into later
  // tests, including the plain TEST cases in this file.
  void TearDown() override { support::ResetProgramState(); }
};

}  // namespace

// The value is written as sign, one digit, point, the requested number of decimals and a signed
// exponent, all inside double quotes. For example, 12.5 with 5 decimals gives +1.25000e+1.
TEST(MantissaSample, PatternWithQuotesAroundTheNumber) {
  EXPECT_EQ(MantissaSample(12.5, 5), QStringLiteral("\"+1.25000e+1\""));
  EXPECT_EQ(MantissaSample(0.04, 2), QStringLiteral("\"+4.00e-2\""));
}

TEST_F(Dialogs, PrefsInitLaysOutAndFillsTheSample) {
  TPrefsDlg& d = PrefsDlg();
  d.MantissaSize = 5;
  d.Init();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Preferences"));
  // Init places controls at fixed positions. Ok sits 10 px below the sample text, Cancel is level
  // with Ok, and the dialog is 40 px taller than Ok's top.
  EXPECT_EQ(d.CBUpdAtStart->x(), 35);
  EXPECT_EQ(d.CombiFormat->y(), 106);
  EXPECT_EQ(d.PBOk->y(), d.STFormat->y() + d.STFormat->height() + 10);
  EXPECT_EQ(d.PBCancel->y(), d.PBOk->y());
  EXPECT_EQ(d.height(), d.PBOk->y() + 20 + 20);
  EXPECT_EQ(d.CombiFormat->GetValue(), 5.0);
  const QString sample = d.STFormat->text();
  ASSERT_TRUE(sample.startsWith(QStringLiteral("\"+")));
  EXPECT_TRUE(sample.endsWith(QStringLiteral("\"")));
  // The digits between the point and the 'e' are counted, and they must match MantissaSize, which
  // is 5 here.
  EXPECT_EQ(sample.indexOf('e') - sample.indexOf('.') - 1, 5) << sample.toStdString();
  // The popup has four rows. Row 0 is the automatic choice and each language follows it, so row
  // index equals Langage plus one: row 3 later gives Langage 2.
  EXPECT_EQ(d.PPLangage->count(), 4);
  EXPECT_EQ(d.PPLangage->currentIndex(), 1);  // English, not automatic
  EXPECT_TRUE(fake.messages->shown.empty());
}

TEST_F(Dialogs, AnOutOfRangeNumberOfDecimalsIsBroughtIntoRangeWithoutAMessage) {
  TPrefsDlg& d = PrefsDlg();
  // Out-of-range counts are clamped silently, 0 up to 2 and 25 down to 10. Init runs twice to show
  // that a second pass over the clamped value also raises no message.
  for (int size : {0, 25}) {
    d.MantissaSize = size;
    d.Init();
    d.Init();
    EXPECT_TRUE(fake.messages->shown.empty()) << size;
    EXPECT_EQ(d.CombiFormat->GetValue(), size == 0 ? 2.0 : 10.0);
  }
}

// Ok copies only the edited decimal count back and leaves length, unit and orientation as they
// were. Cancel keeps the earlier count.
TEST_F(Dialogs, OkAndCancelGiveTheirAnswer) {
  TPrefsDlg& d = PrefsDlg();
  d.Longueur = 135.0;
  d.Unit = 3;
  d.Orientation = 2;
  d.MantissaSize = 5;
  d.Init();
  // The text is typed into the line edit inside the combined number control, as a user would type
  // it.
  d.CombiFormat->EditNumC()->EF()->setText(QStringLiteral("7"));
  d.PBOk->click();
  EXPECT_TRUE(d.Ok);
  EXPECT_EQ(d.MantissaSize, 7);
  EXPECT_EQ(d.Longueur, 135.0);
  EXPECT_EQ(d.Unit, 3);
  EXPECT_EQ(d.Orientation, 2);
  EXPECT_FALSE(d.isVisible());

  d.MantissaSize = 5;
  d.Init();
  d.CombiFormat->EditNumC()->EF()->setText(QStringLiteral("9"));
  d.PBCancel->click();
  EXPECT_FALSE(d.Ok);
  EXPECT_EQ(d.MantissaSize, 5);
}

// Closing from the title bar counts as Cancel: Ok is cleared and the typed 9 is dropped. A
// minimise sent by the window manager is undone once events are processed.
TEST_F(Dialogs, PrefsTitleBarClosesAsCancelAndOffersNoMinimiseOrMaximise) {
  TPrefsDlg& d = PrefsDlg();
  const Qt::WindowFlags flags = d.windowFlags();
  EXPECT_EQ(d.windowType(), Qt::Dialog);
  EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  d.MantissaSize = 5;
  d.show();
  d.CombiFormat->EditNumC()->EF()->setText(QStringLiteral("9"));
  d.setWindowState(Qt::WindowMinimized);  // a window manager's own minimise
  QCoreApplication::processEvents();
  EXPECT_FALSE(d.isMinimized());
  EXPECT_TRUE(d.isVisible());
  // Ok is set true first, so the test can see close() clear it.
  d.Ok = true;
  EXPECT_TRUE(d.close());
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(d.Ok);
  EXPECT_EQ(d.MantissaSize, 5);
}

TEST_F(Dialogs, PickingALanguageAppliesItAtOnce) {
  TPrefsDlg& d = PrefsDlg();
  d.MantissaSize = 5;
  AutoLangModule::Automatic = true;
  d.Init();
  EXPECT_EQ(d.PPLangage->currentIndex(), 0);
  // Choosing row 3 at once turns automatic mode off, sets Langage to 2 and re-captions the dialog,
  // including the popup's own rows.
  d.PPLangage_Change(3);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_EQ(RovezBasic::Langage, 2);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Einstellungen"));
  EXPECT_EQ(d.STLangage->text(), QStringLiteral("Auswahl der Sprache"));
  EXPECT_EQ(d.PBCancel->text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(d.PPLangage->currentIndex(), 3);
  EXPECT_EQ(d.PPLangage->itemText(1), QStringLiteral("Englisch"));

  // The automatic row takes the system's language (empty: English).
  fake.language->value = QStringLiteral("1");
  // Row 0 turns automatic mode back on and takes its language from the fake system value, here 1.
  // The rows are then captioned in that language.
  d.PPLangage_Change(0);
  EXPECT_TRUE(AutoLangModule::Automatic);
  EXPECT_EQ(RovezBasic::Langage, 1);
  EXPECT_EQ(d.PPLangage->currentIndex(), 0);
  EXPECT_EQ(d.PPLangage->itemText(0), QStringLiteral("Automatique"));
}

// With the link line hidden, the controls below it keep fixed positions: the mail label at 377,
// its name at 395, the system lines at 420 and 445, and Ok at 477. The box is 40 px taller than
// Ok's top. The local address follows its label with no space.
TEST_F(Dialogs, AboutInitStacksTheLowerControls) {
  app.IPAdress = QStringLiteral("192.168.1.20");
  TAboutDlg& a = AboutDlg();
  a.STURL->setVisible(false);  // the network is off: the space stays empty
  a.Init();
  EXPECT_EQ(a.windowTitle(), QStringLiteral("About Ordinata..."));
  EXPECT_EQ(a.STLocalIP->text(), QStringLiteral("Local IP adress:192.168.1.20"));
  EXPECT_TRUE(a.STVersion->text().startsWith(QStringLiteral("Version ")));
  EXPECT_EQ(a.STemailTo->y(), 377);
  EXPECT_EQ(a.STmailName->y(), 395);
  EXPECT_EQ(a.STSystem->y(), 420);
  EXPECT_EQ(a.STSystemName->y(), 445);
  EXPECT_EQ(a.PBOk->y(), 477);
  EXPECT_EQ(a.height(), 517);
  EXPECT_EQ(a.EFAbout->toPlainText(), RovezBasic::AboutStr);
  EXPECT_EQ(a.STmailName->text(), RovezBasic::kContactName);
}

TEST_F(Dialogs, AboutLinksOpenTheirAddresses) {
  TAboutDlg& a = AboutDlg();
  // Each link label hands its address to the fake opener, the site first and then the mail
  // address, in click order.
  a.STURL_MouseDown();
  a.STmailName_MouseDown();
  EXPECT_EQ(fake.opener->openedUrls,
            QStringList({RovezBasic::QuillSiteURL, RovezBasic::QuillSiteMail}));
  EXPECT_TRUE(RovezBasic::QuillSiteMail.startsWith(QStringLiteral("mailto:")));
}

// Ok only hides the box, so the accessor still returns the same instance afterwards.
TEST_F(Dialogs, AboutOkHidesTheBoxAndKeepsIt) {
  TAboutDlg* first = &AboutDlg();
  first->show();
  first->PBOk->click();
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(&AboutDlg(), first);
}

// The About box offers a minimise button, but a minimise during its modal run is undone.
TEST_F(Dialogs, AMinimisedAboutBoxComesBackAtOnce) {
  TAboutDlg& a = AboutDlg();
  EXPECT_TRUE(a.windowFlags() & Qt::WindowMinimizeButtonHint);
  bool stillMinimised = true, shown = false;
  // Shown as the About command shows it: modal, the caller waiting.
  QTimer::singleShot(0, &a, [&] {
    a.setWindowState(Qt::WindowMinimized);  // the minimise button
    QTimer::singleShot(50, &a, [&] {
      stillMinimised = a.isMinimized();
      shown = a.isVisible();
      a.PBOk->click();
    });
  });
  a.exec();
  EXPECT_FALSE(stillMinimised);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(a.isVisible());
}

// This is a plain TEST without the fixture: the palette has its design size of 85 by 190, starts
// hidden, and stays hidden after ShowTools(true) here.
TEST(ToolsPalette, IsHiddenWithItsDesignWidth) {
  TTools& t = Tools();
  EXPECT_EQ(t.width(), 85);
  EXPECT_EQ(t.height(), 190);
  EXPECT_FALSE(t.isVisible());
  EXPECT_EQ(t.BBQuit->geometry(), QRect(45, 153, 35, 32));
  EXPECT_EQ(t.BB6->geometry(), QRect(45, 5, 35, 32));
  RovezBasic::ShowTools(true);
  EXPECT_FALSE(t.isVisible());
}

TEST_F(Dialogs, ImageWellsAndPaletteButtonsShowTheirPictures) {
  // Clearing the shared instances forces the dialogs and pictures to be built again. The test is
  // skipped when the picture files are absent. BB2 is expected to have no icon.
  platform::resetSharedInstances();
  if (!Icon128() || !FileNew32x32() || !IconeArret32x32()) GTEST_SKIP() << "no pictures here";
  EXPECT_FALSE(PrefsDlg().ImageWell1->pixmap().isNull());
  EXPECT_FALSE(AboutDlg().ImageWell1->pixmap().isNull());
  EXPECT_FALSE(Tools().BB1->icon().isNull());
  EXPECT_FALSE(Tools().BBQuit->icon().isNull());
  EXPECT_TRUE(Tools().BB2->icon().isNull());
}

TEST_F(Dialogs, AClosedAboutBoxIsMadeAnewFromItsDesign) {
  TAboutDlg* first = &AboutDlg();
  first->show();
  first->close();
  // close() schedules deletion of the box; running the deferred deletes destroys it, so the next
  // accessor call builds a new, hidden box with its texts set again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TAboutDlg* second = &AboutDlg();
  EXPECT_NE(second, first);
  EXPECT_FALSE(second->isVisible());
  EXPECT_EQ(second->STemailTo->text(),
            QStringLiteral("Anregungen und Anmerkungen schreiben Sie bitte an:"));
  EXPECT_EQ(second->STmailName->text(), QStringLiteral("Velmarin"));
}
