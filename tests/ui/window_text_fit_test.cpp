// Every window, in the three languages, at the size it is made with: no text is wider or taller
// than the control that shows it. Each window has a table of the controls whose texts must show
// whole; a sweep over all its shown controls catches any the table does not name.
#include "app/App.h"
#include "app/SplashScreen.h"
#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "controls/STText.h"
#include "graph/FontSizeDlg.h"
#include "graph/WAskColorThickness.h"
#include "graph/WCrop.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "support/TextFit.h"
#include "ui/AboutDlg.h"
#include "ui/AutoLangModule.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"
#include "ui/Tools.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QSignalBlocker>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One entry of a window's table: a name for the failure messages and a getter that is called
// afresh on each language pass.
struct Control {
  const char* name;
  std::function<QWidget*()> widget;
};

// Fixture for the window checks; each test starts from and leaves a reset program state, with a
// fake platform and an application object alive for its whole run.
class WindowTexts : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    // These application strings are set before any window is prepared, so every language pass
    // reads the same values.
    app.AppFullName = QStringLiteral("Ordinata  Version 1.0.0 (Build 0)");
    app.IPAdress = QStringLiteral("255.255.255.255");  // the widest address
  }
  void TearDown() override { support::ResetProgramState(); }

  // Applies each language, lets `prepare` bring the window to the state to look at, then
  // checks the table's controls and sweeps the whole window.
  void expectEveryTextFits(const std::function<QWidget&()>& prepare, const std::vector<Control>& table) {
    // Langage is set before SetLangage applies it, and prepare runs afterwards so the window state
    // it sets sits on top of the new texts.
    for (int langage : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "language " << langage);
      RovezBasic::Langage = langage;
      RovezBasic::SetLangage();
      QWidget& window = prepare();
      for (const Control& c : table) {
        // The getter is called here so the control checked is the one in the window that was just
        // prepared.
        QWidget* w = c.widget();
        ASSERT_NE(w, nullptr) << c.name;
        // isVisibleTo is relative to the window even when the window is not on screen; a named
        // control hidden inside it fails here instead of being passed over by the sweep below.
        EXPECT_TRUE(w->isVisibleTo(&window)) << c.name;
        const fit::TextRoom room = fit::RoomOf(*w);
        // An ASSERT returns from this helper, so a control that RoomOf cannot measure also ends
        // the remaining language passes.
        ASSERT_TRUE(room.known) << c.name;
        EXPECT_FALSE(room.text.isEmpty()) << c.name;
        // The message gives the text and both sizes, for example 152 x 17 in 150 x 20, so the
        // overflow can be read straight off.
        EXPECT_TRUE(room.fits()) << c.name << ": \"" << room.text.toStdString() << "\" " << room.textWidth
                                 << " x " << room.textHeight << " in " << room.roomWidth << " x "
                                 << room.roomHeight;
      }
      // The table covers only the named controls; CutTexts sweeps every shown control for text too
      // large for it, and CoveredTexts finds text lying under another control, as the TextFit
      // tests below show.
      const QStringList cut = fit::CutTexts(window);
      EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
      const QStringList covered = fit::CoveredTexts(window);
      EXPECT_TRUE(covered.isEmpty()) << covered.join(QLatin1Char('\n')).toStdString();
    }
  }

  fakes::Platform fake;
  TApp app;
};

// The caption is the first QLabel found under the STText part; findChild gives null if there is
// none, which the helper's ASSERT reports by name.
QWidget* captionOf(CombiEditNumStd* combi) { return combi->STTextC()->findChild<QLabel*>(); }

}  // namespace

TEST_F(WindowTexts, AboutBox) {
  // Init runs first, and the two labels are then forced visible so their texts are measured even
  // when no connection has shown them.
  auto prepare = [this]() -> QWidget& {
    TAboutDlg& a = AboutDlg();
    a.Init();
    a.STURL->setVisible(true);  // as with the network connected
    a.STUpdate->setVisible(true);
    return a;
  };
  const std::vector<Control> table = {
      {"PBOk", [] { return AboutDlg().PBOk; }},
      {"STCopyright", [] { return AboutDlg().STCopyright; }},
      {"STVersion", [] { return AboutDlg().STVersion; }},
      {"STLocalIP", [] { return AboutDlg().STLocalIP; }},
      {"STUpdate", [] { return AboutDlg().STUpdate; }},
      {"STURL", [] { return AboutDlg().STURL; }},
      {"STemailTo", [] { return AboutDlg().STemailTo; }},
      {"STmailName", [] { return AboutDlg().STmailName; }},
      {"STSystem", [] { return AboutDlg().STSystem; }},
      {"STSystemName", [] { return AboutDlg().STSystemName; }},
  };
  expectEveryTextFits(prepare, table);
}

TEST_F(WindowTexts, PreferencesDialogWithEveryLanguageChoiceAndTenDecimals) {
  auto prepare = []() -> QWidget& {
    TPrefsDlg& d = PrefsDlg();
    // MantissaSize is set before Init so that Init works from the ten-decimal value.
    d.MantissaSize = 10;  // the longest sample
    d.Init();
    return d;
  };
  const std::vector<Control> table = {
      {"PBOk", [] { return PrefsDlg().PBOk; }},
      {"PBCancel", [] { return PrefsDlg().PBCancel; }},
      {"STLangage", [] { return PrefsDlg().STLangage; }},
      {"PPLangage", [] { return PrefsDlg().PPLangage; }},
      {"CBUpdAtStart", [] { return PrefsDlg().CBUpdAtStart; }},
      {"STFormat", [] { return PrefsDlg().STFormat; }},
      {"CombiFormat caption", [] { return captionOf(PrefsDlg().CombiFormat); }},
      {"CombiFormat field", [] { return PrefsDlg().CombiFormat->EditNumC()->EF(); }},
  };
  expectEveryTextFits(prepare, table);
  // Each row of the language list shows whole when chosen.
  for (int langage : {0, 1, 2}) {
    RovezBasic::Langage = langage;
    RovezBasic::SetLangage();
    QComboBox* pop = PrefsDlg().PPLangage;
    // Fewer than four rows fails the test before any row is measured.
    ASSERT_GE(pop->count(), 4);
    for (int i = 0; i < pop->count(); ++i) {
      // The blocker mutes the combo's signals for this iteration, so setCurrentIndex does not
      // reach the program's handlers as a user's choice.
      const QSignalBlocker quiet(pop);  // looking, not choosing
      pop->setCurrentIndex(i);
      // CutText returns an empty QString when the shown row fits.
      EXPECT_EQ(fit::CutText(*pop), QString()) << langage << " row " << i;
    }
  }
}

TEST_F(WindowTexts, MainWindowWithTheLargestNumberOfPointsInBothModes) {
  // Both modes run because AdjustFunctionInvText sets STFunctionInv's text from FonctionInverse.
  for (bool inverse : {false, true}) {
    SCOPED_TRACE(inverse ? "inverse" : "normal");
    auto prepare = [inverse]() -> QWidget& {
      TMW& mw = MW();
      mw.FonctionInverse = inverse;
      mw.AdjustFunctionInvText();
      // The values are set inside prepare, after SetLangage, so every language pass measures the
      // fields while they hold them.
      mw.CombiEditNumStd1->SetValue(std::int32_t{10'000'000});
      mw.CEditNumXmin->SetValue(-1000.0);
      mw.CEditNumXmax->SetValue(1000.0);
      return mw;
    };
    const std::vector<Control> table = {
        {"CombiEditNumStd1 caption", [] { return captionOf(MW().CombiEditNumStd1); }},
        {"CombiEditNumStd1 field", [] { return MW().CombiEditNumStd1->EditNumC()->EF(); }},
        {"STXMin", [] { return MW().STXMin; }},
        {"STXMax", [] { return MW().STXMax; }},
        {"CEditNumXmin", [] { return MW().CEditNumXmin->EF(); }},
        {"CEditNumXmax", [] { return MW().CEditNumXmax->EF(); }},
        {"PBGo", [] { return MW().PBGo; }},
        {"STFunctionInv", [] { return MW().STFunctionInv; }},
    };
    expectEveryTextFits(prepare, table);
  }
}

TEST_F(WindowTexts, GraphWindowReadOutAtItsDesignSize) {
  // Values whose read-out is as long as the pattern allows: a sign, 7 digits, a 3-digit exponent.
  Calc::Absc = {-1.5e300, 1.5e300};
  Calc::Ord = {-2.5e-300, 2.5e300};
  Calc::AbsMin = -1.5e300;
  Calc::AbsMax = 1.5e300;
  Calc::OrdMin = -2.5e-300;
  Calc::OrdMax = 2.5e300;
  Calc::AutoMargin = true;
  Calc::AutoMarginValue = 5;
  auto prepare = []() -> QWidget& {
    TWGraph& w = WGraph();
    // The resize comes before DoResize and DrawCurve so the curve is laid out at that size; the
    // mouse move then fills the pen-position read-outs the table checks.
    w.resize(765, 482);
    w.DoResize();
    w.DrawCurve();
    w.DoMouseMove(700, 20);
    return w;
  };
  const std::vector<Control> table = {
      {"STPenPosI", [] { return WGraph().STPenPosI; }},
      {"STPenPosU", [] { return WGraph().STPenPosU; }},
  };
  expectEveryTextFits(prepare, table);
  // The fit check alone would also pass on a short read-out; this confirms that the three-digit
  // exponent really reached STPenPosU.
  EXPECT_TRUE(WGraph().STPenPosU->text().contains(QStringLiteral("e+300"))) << WGraph().STPenPosU->text().toStdString();
}

TEST_F(WindowTexts, SplashWindowAndToolsPalette) {
  auto prepare = [this]() -> QWidget& {
    TSplashScreen& s = SplashScreen();
    // The texts the start-up puts in.
    s.STSplash->setText(RovezBasic::StrWelcome + QStringLiteral("\n") + app.AppFullName + QStringLiteral(" !"));
    s.STInfos->setText(RovezBasic::StrToStart);
    return s;
  };
  const std::vector<Control> table = {
      {"STSplash", [] { return SplashScreen().STSplash; }},
      {"STInfos", [] { return SplashScreen().STInfos; }},
  };
  expectEveryTextFits(prepare, table);
  // The palette shows pictures only; nothing of it may be cut either.
  EXPECT_TRUE(fit::CutTexts(Tools()).isEmpty());
}

// The measure itself: with the width taken from horizontalAdvance, a label exactly that wide fits,
// one pixel narrower does not, and a height of 4 is below one line.
TEST(TextFit, FindsACutLabelButtonAndField) {
  // The measure itself: a text one pixel too wide for its control is reported, one that
  // fits is not.
  QWidget window;
  auto* label = new QLabel(QStringLiteral("Anregungen und Anmerkungen"), &window);
  label->setObjectName(QStringLiteral("label"));
  const int wide = QFontMetrics(label->font()).horizontalAdvance(label->text());
  label->setGeometry(0, 0, wide, 40);
  EXPECT_TRUE(fit::RoomOf(*label).fits());
  label->resize(wide - 1, 40);
  EXPECT_FALSE(fit::RoomOf(*label).fits());
  label->resize(wide, 4);  // too low for a line
  EXPECT_FALSE(fit::RoomOf(*label).fits());

  auto* button = new QPushButton(QStringLiteral("Abbrechen"), &window);
  button->setObjectName(QStringLiteral("button"));
  button->setGeometry(0, 50, 20, 20);
  auto* field = new QLineEdit(QStringLiteral("10000000"), &window);
  field->setObjectName(QStringLiteral("field"));
  field->setGeometry(0, 80, 30, 20);
  // The label is still 4 pixels high, the button is 20 wide for its word and the field is 30 wide
  // for eight digits, so three entries are expected, with the button second and the field third.
  const QStringList cut = fit::CutTexts(window);
  ASSERT_EQ(cut.size(), 3) << cut.join('\n').toStdString();
  EXPECT_TRUE(cut[1].contains(QStringLiteral("button"))) << cut[1].toStdString();
  EXPECT_TRUE(cut[2].contains(QStringLiteral("field"))) << cut[2].toStdString();

  button->resize(300, 20);
  field->resize(300, 20);
  label->resize(wide, 40);
  EXPECT_TRUE(fit::CutTexts(window).isEmpty()) << fit::CutTexts(window).join('\n').toStdString();
  label->hide();
  // Shrunk to 1 x 1, the label would be cut if shown; the sweep must pass it over because it is
  // hidden.
  label->resize(1, 1);  // hidden controls show nothing to cut
  EXPECT_TRUE(fit::CutTexts(window).isEmpty());
}

TEST(TextFit, FindsACaptionRunUnderItsField) {
  QWidget window;
  auto* caption = new QLabel(QStringLiteral("Anzahl der Punkte"), &window);
  caption->setObjectName(QStringLiteral("caption"));
  const int wide = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
  caption->setGeometry(0, 0, wide, 20);
  auto* field = new QLineEdit(QStringLiteral("100"), &window);
  field->setObjectName(QStringLiteral("field"));
  // The field's left edge falls three pixels inside the end of the caption's text.
  field->setGeometry(wide - 3, 0, 60, 20);  // over the caption's last letter
  const QStringList covered = fit::CoveredTexts(window);
  ASSERT_FALSE(covered.isEmpty());
  EXPECT_TRUE(covered[0].startsWith(QStringLiteral("caption"))) << covered[0].toStdString();
  // At x = wide the field's edge meets the end of the text; sharing an edge is not an overlap.
  field->move(wide, 0);  // touching is not covering
  EXPECT_TRUE(fit::CoveredTexts(window).isEmpty()) << fit::CoveredTexts(window).join('\n').toStdString();
  // A label's empty space may lie under another control; its text may not.
  caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The caption is now 40 pixels wider, so the field at x = wide lies over its box; with left
  // alignment the text still ends at wide and stays clear.
  caption->resize(wide + 40, 20);
  EXPECT_TRUE(fit::CoveredTexts(window).isEmpty());
  // Right alignment moves the text's end to wide + 40, under the field that starts at wide.
  caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // the text moves under the field
  EXPECT_FALSE(fit::CoveredTexts(window).isEmpty());
}

// The graph's three dialogs, shown as the context menu and the table print show them.
TEST_F(WindowTexts, PlotSettingsDialogKeepsItsDesignWidth) {
  auto prepare = []() -> QWidget& {
    TWAskColorThickness& d = WAskColorThickness();
    // These thicknesses are set before show, and the dialog must still have kDesignWidth, checked
    // once after the last language pass.
    d.StrokeThickness = 100;
    d.AxisThickness = 100;
    d.show();
    return d;
  };
  const std::vector<Control> table = {
      {"STPaperColor", [] { return WAskColorThickness().STPaperColor; }},
      {"STStrokeColor", [] { return WAskColorThickness().STStrokeColor; }},
      {"STAxisColor", [] { return WAskColorThickness().STAxisColor; }},
      {"PBOk", [] { return WAskColorThickness().PBOk; }},
      {"PBCancel", [] { return WAskColorThickness().PBCancel; }},
      {"PBReset", [] { return WAskColorThickness().PBReset; }},
  };
  expectEveryTextFits(prepare, table);
  EXPECT_EQ(WAskColorThickness().width(), TWAskColorThickness::kDesignWidth);
  // The dialog is shown by prepare, so it is hidden again at the end of the test.
  WAskColorThickness().hide();
}

TEST_F(WindowTexts, ReframingDialog) {
  auto prepare = []() -> QWidget& {
    TWCrop& d = WCrop();
    d.show();
    return d;
  };
  const std::vector<Control> table = {
      {"STXmin", [] { return WCrop().STXmin; }},
      {"STXmax", [] { return WCrop().STXmax; }},
      {"STFdeXMin", [] { return WCrop().STFdeXMin; }},
      {"STFdeXMax", [] { return WCrop().STFdeXMax; }},
      {"RBAuto", [] { return static_cast<QWidget*>(WCrop().RBAuto); }},
      {"RBManu", [] { return static_cast<QWidget*>(WCrop().RBManu); }},
      {"PBOk", [] { return WCrop().PBOk; }},
      {"PBCancel", [] { return WCrop().PBCancel; }},
  };
  expectEveryTextFits(prepare, table);
  WCrop().hide();
}

TEST_F(WindowTexts, TextSizeDialog) {
  auto prepare = []() -> QWidget& {
    TFontSizeDlg& d = FontSizeDlg();
    d.TextSize = 8;
    d.show();
    return d;
  };
  const std::vector<Control> table = {
      {"PBOk", [] { return FontSizeDlg().PBOk; }},
      {"PBCancel", [] { return FontSizeDlg().PBCancel; }},
  };
  // Only the two buttons are named; the sweep inside the helper covers the dialog's other shown
  // controls.
  expectEveryTextFits(prepare, table);
  FontSizeDlg().hide();
}
