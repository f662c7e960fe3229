/*
 * Drives the plot-style, reframing and font-size dialogs through their widgets over faked seams:
 * the colour picker answers from a queue, and shown messages are recorded. Each test checks what a
 * dialog displays, its layout per language, and its range and bound checks. It also checks what
 * the dialog leaves in its public fields after OK, Cancel or the title bar's close. Helpers load
 * the public fields the way callers do and only then show the dialog, because showing fills the
 * widgets from those fields. Edits and button clicks come after show.
 */
#include "app/App.h"
#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "controls/UpDownArrows.h"
#include "graph/ColorSwatch.h"
#include "graph/CropBounds.h"
#include "graph/FontSizeDlg.h"
#include "graph/WAskColorThickness.h"
#include "graph/WCrop.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Setting the line edit's text is enough to set off the field's own check and the dialog's
// reactions, as the range-message and preview tests below show.
void typeInto(CombiEditNumStd* field, const QString& text) { field->EditNumC()->EF()->setText(text); }

// The dialogs in English over faked seams, with the points of x*x on -5..5.
class PlotDialogs : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    // English, so captions and messages can be compared with English strings.
    setLanguage(0);
    // The extrema of x*x on -5..5, which the reframing dialog displays and previews its automatic
    // bounds from.
    Calc::AbsMin = -5;
    Calc::AbsMax = 5;
    Calc::OrdMin = 0;
    Calc::OrdMax = 25;
  }
  void TearDown() override { support::ResetProgramState(); }
  static void setLanguage(int index) {
    RovezBasic::Langage = index;
    // SetLangage applies whatever index was just stored, so the assignment must come first.
    RovezBasic::SetLangage();
  }
  // The style dialog loaded as the context menu loads it, shown.
  TWAskColorThickness& styleDialogWith(Color paper, Color stroke, Color axis, int strokeWidth,
                                       int axisWidth) {
    TWAskColorThickness& d = WAskColorThickness();
    d.AxisColor = axis;
    d.AxisThickness = axisWidth;
    d.StrokeColor = stroke;
    d.StrokeThickness = strokeWidth;
    d.BgkColor = paper;
    // Shown last, because the values above reach the swatches and fields only when the dialog
    // shows.
    d.show();
    return d;
  }
  TWCrop& cropDialogWith(bool automatic, int margin, graph::Window w) {
    TWCrop& d = WCrop();
    d.AAutoMargin = automatic;
    d.AAutoMarginValue = margin;
    d.XXmin = w.Xmin;
    d.XXmax = w.Xmax;
    d.YYmin = w.Ymin;
    d.YYmax = w.Ymax;
    d.show();
    return d;
  }
  fakes::Platform fake;
};

}  // namespace

// ---- plot settings ----

TEST_F(PlotDialogs, StyleDialogShowsTheFiveValuesAndItsDesignedLayout) {
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
  EXPECT_EQ(d.RPaper->fill(), 0xFFF3CBu);
  EXPECT_EQ(d.RStroke->fill(), 0x000000u);
  EXPECT_EQ(d.RAxis->fill(), 0xFF0000u);
  EXPECT_EQ(d.CombiEditNumStdStroke->EditNumC()->EF()->text(), QStringLiteral("2"));
  EXPECT_EQ(d.CombiEditNumStdAxis->EditNumC()->EF()->text(), QStringLiteral("1"));
  EXPECT_FALSE(d.IsOk);
  // The layout hangs off the field height h: stroke at y 90, axis 10 below it, Reset 10 further,
  // then OK and Cancel 10 below Reset. Reset is centred, (259 - 120) / 2 = 69.5 rounded to 70. The
  // height is 140 + 2h + 20 + 20.
  const int h = d.CombiEditNumStdStroke->height();
  ASSERT_EQ(d.CombiEditNumStdAxis->height(), h);
  EXPECT_EQ(d.CombiEditNumStdStroke->pos(), QPoint(20, 90));
  EXPECT_EQ(d.CombiEditNumStdAxis->pos(), QPoint(20, 100 + h));
  EXPECT_EQ(d.PBReset->geometry(), QRect(70, 110 + 2 * h, 120, 20));  // 69.5 rounded away
  EXPECT_EQ(d.PBOk->geometry(), QRect(20, 140 + 2 * h, 100, 20));
  EXPECT_EQ(d.PBCancel->geometry(), QRect(139, 140 + 2 * h, 100, 20));
  EXPECT_EQ(d.size(), QSize(259, 180 + 2 * h));
  EXPECT_LE(d.CombiEditNumStdAxis->geometry().right(), d.width());
  // Each caption must end inside its field, so no text is cut.
  for (CombiEditNumStd* f : {d.CombiEditNumStdStroke, d.CombiEditNumStdAxis})  // captions whole
    EXPECT_LE(f->STTextC()->geometry().right(), f->width());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Plot settings"));
  EXPECT_EQ(d.STPaperColor->text(), QStringLiteral("Color of paper"));
  EXPECT_EQ(d.PBCancel->text(), QStringLiteral("Cancel"));
}

TEST_F(PlotDialogs, StyleDialogTextsFollowTheLanguageResetDoesNot) {
  setLanguage(2);
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0, 0xFF0000, 2, 1);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Plot-Einstellungen"));
  EXPECT_EQ(d.STStrokeColor->text(), QStringLiteral("Linien Farbe"));
  EXPECT_EQ(d.STAxisColor->text(), QStringLiteral("Achsen Farbe"));
  EXPECT_EQ(d.CombiEditNumStdAxis->STTextC()->ST()->text(), QStringLiteral("Linienbreite der Achsen"));
  EXPECT_EQ(d.PBCancel->text(), QStringLiteral("Abbrechen"));
  // "Reset" stays the same in German.
  EXPECT_EQ(d.PBReset->text(), QStringLiteral("Reset"));
  d.hide();
  // Texts are applied at each showing, so a dialog opened earlier picks up a language set while it
  // was hidden.
  setLanguage(1);  // a later showing speaks the new language
  d.show();
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Paramètres du tracé"));
  EXPECT_EQ(d.PBCancel->text(), QStringLiteral("Annuler"));
}

TEST_F(PlotDialogs, StyleDialogHoldsItsFieldsWholeInEveryLanguage) {
  for (int language : {0, 1, 2}) {
    setLanguage(language);
    TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0, 0xFF0000, 2, 1);
    for (CombiEditNumStd* f : {d.CombiEditNumStdStroke, d.CombiEditNumStdAxis}) {
      EXPECT_LE(f->x() + f->width(), d.width()) << language;
      EXPECT_LE(f->STTextC()->geometry().right(), f->width()) << language;
    }
    // The width grows beyond 259 when a language needs it, and Reset stays centred to within one
    // pixel: twice its x plus its width equals the dialog width.
    EXPECT_GE(d.width(), 259) << language;
    EXPECT_NEAR(d.PBReset->x() * 2 + d.PBReset->width(), d.width(), 1) << language;  // centred
    // Closes the dialog before the next language reopens the same instance.
    d.PBCancel->click();
  }
}

TEST_F(PlotDialogs, ResetThenOkGivesTheFactoryStyle) {
  TWAskColorThickness& d = styleDialogWith(0x112233, 0x445566, 0x778899, 9, 8);
  // Reset refills the widgets with factory values but neither closes nor confirms; the public
  // fields take those values only at OK.
  d.PBReset->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_FALSE(d.IsOk);
  EXPECT_EQ(d.CombiEditNumStdStroke->EditNumC()->EF()->text(), QStringLiteral("2"));
  d.PBOk->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(d.IsOk);
  EXPECT_EQ(d.AxisColor, 0xFF0000u);
  EXPECT_EQ(d.BgkColor, 0xFFF3CBu);
  EXPECT_EQ(d.StrokeColor, 0x000000u);
  EXPECT_EQ(d.AxisThickness, 1);
  EXPECT_EQ(d.StrokeThickness, 2);
}

TEST_F(PlotDialogs, ThePickerStartsFromTheSwatchAndOnlyAConfirmedColourIsTaken) {
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
  // The first pick returns green, and the second, nullopt, stands for a cancelled picker.
  fake.colorPicker->answers = {0x00FF00, std::nullopt};
  emit d.RStroke->pressed();
  EXPECT_EQ(d.RStroke->fill(), 0x00FF00u);
  EXPECT_EQ(d.StrokeColor, 0x00FF00u);
  emit d.RAxis->pressed();  // cancelled
  EXPECT_EQ(d.RAxis->fill(), 0xFF0000u);
  // The fake records the colour each picker started from, which must be the pressed swatch's
  // current fill.
  ASSERT_EQ(fake.colorPicker->asked.size(), 2u);
  EXPECT_EQ(fake.colorPicker->asked[0], 0x000000u);
  EXPECT_EQ(fake.colorPicker->asked[1], 0xFF0000u);
  d.PBOk->click();
  EXPECT_EQ(d.StrokeColor, 0x00FF00u);
  EXPECT_EQ(d.AxisColor, 0xFF0000u);
}

TEST_F(PlotDialogs, WidthsTypedSurviveThePickersClosing) {
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
  typeInto(d.CombiEditNumStdStroke, QStringLiteral("7"));
  typeInto(d.CombiEditNumStdAxis, QStringLiteral("4"));
  fake.colorPicker->answers = {0x0000FF};
  emit d.RPaper->pressed();
  // Closing the picker hands the activation back to the dialog.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&d, &activate);
  EXPECT_EQ(d.CombiEditNumStdStroke->EditNumC()->EF()->text(), QStringLiteral("7"));
  d.PBOk->click();
  EXPECT_EQ(d.StrokeThickness, 7);
  EXPECT_EQ(d.AxisThickness, 4);
  EXPECT_EQ(d.BgkColor, 0x0000FFu);
}

TEST_F(PlotDialogs, AWidthOutsideOneToHundredCannotBeConfirmed) {
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
  typeInto(d.CombiEditNumStdStroke, QStringLiteral("101"));
  typeInto(d.CombiEditNumStdAxis, QStringLiteral("0"));
  // Each out-of-range width raises its message at typing time, before any click.
  EXPECT_EQ(fake.messages->shown.size(), 2u);  // each field's range message
  d.PBOk->click();
  // OK leaves the previous thicknesses untouched when a field holds a refused value.
  EXPECT_EQ(d.StrokeThickness, 2);
  EXPECT_EQ(d.AxisThickness, 1);
  // The limits themselves are fine.
  d.show();
  typeInto(d.CombiEditNumStdStroke, QStringLiteral("100"));
  d.PBOk->click();
  EXPECT_EQ(d.StrokeThickness, 100);
  // The down arrow stops at 1.
  d.show();
  // Starting at 1, two Down steps still leave 1.
  emit d.CombiEditNumStdAxis->ArrowUDC()->Down();
  emit d.CombiEditNumStdAxis->ArrowUDC()->Down();
  d.PBOk->click();
  EXPECT_EQ(d.AxisThickness, 1);
}

TEST_F(PlotDialogs, CancelKeepsIsOkClear) {
  TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
  // A Reset undone by Cancel leaves nothing confirmed.
  d.PBReset->click();
  d.PBCancel->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(d.IsOk);
}

// ---- the dialogs' windows ----

TEST_F(PlotDialogs, TheTitleBarClosesAsCancelAndOffersNoMinimiseOrMaximise) {
  struct Case {
    const char* what;
    // Each opener edits after showing, so a discarded edit shows up in the check that follows.
    std::function<QDialog&()> open;  // loaded and shown as its caller does, then edited
    // Cancel means something different per dialog. Style and reframing leave IsOk false, and
    // reframing keeps its old XXmin. The font-size dialog sets IsOk with size 8, as its own Cancel
    // does.
    std::function<bool()> answeredAsCancel;
  };
  const Case cases[] = {
      {"plot settings",
       [this]() -> QDialog& {
         TWAskColorThickness& d = styleDialogWith(0xFFF3CB, 0x000000, 0xFF0000, 2, 1);
         typeInto(d.CombiEditNumStdStroke, QStringLiteral("9"));
         return d;
       },
       [] { return !WAskColorThickness().IsOk; }},
      {"reframing",
       [this]() -> QDialog& {
         TWCrop& d = cropDialogWith(false, 5, {-7, 7, -6, 6});
         d.EFXminScreen->setText(QStringLiteral("-1"));
         return d;
       },
       [] { return !WCrop().IsOk && WCrop().XXmin == -7.0; }},
      {"font size",
       []() -> QDialog& {
         TFontSizeDlg& d = FontSizeDlg();
         d.TextSize = 8;
         d.show();
         typeInto(d.CombiEditNumStd1, QStringLiteral("12"));
         return d;
       },
       [] { return FontSizeDlg().IsOk && FontSizeDlg().TextSize == 8; }},  // prints with 8
  };
  for (const Case& c : cases) {
    QDialog& d = c.open();
    const Qt::WindowFlags flags = d.windowFlags();
    EXPECT_EQ(d.windowType(), Qt::Dialog) << c.what;
    // Without the customize hint the toolkit asks for every button.
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)) << c.what;
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << c.what;
    // A window manager that minimises it anyway gets it back at once.
    d.setWindowState(Qt::WindowMinimized);
    // Lets the dialog react to the state change before it is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(d.isMinimized()) << c.what;
    EXPECT_TRUE(d.isVisible()) << c.what;
    // close() returning true means the close was accepted and not refused.
    EXPECT_TRUE(d.close()) << c.what;
    EXPECT_FALSE(d.isVisible()) << c.what;
    EXPECT_TRUE(c.answeredAsCancel()) << c.what;
  }
}

// ---- reframing ----

TEST_F(PlotDialogs, CropShowsExtremaAndBoundsAndTheStateOfItsChoice) {
  TWCrop& d = cropDialogWith(true, 5, {-5.5, 5.5, -1.25, 26.25});
  // Extrema come from Calc in the bound format; EFFdeXMax shows +2.50000e+1, the OrdMax of 25.
  EXPECT_EQ(d.EFXmin->text(), QStringLiteral("-5.00000e+0"));
  EXPECT_EQ(d.EFFdeXMax->text(), QStringLiteral("+2.50000e+1"));
  EXPECT_EQ(d.EFXminScreen->text(), QStringLiteral("-5.50000e+0"));
  EXPECT_EQ(d.EFYMaxScreen->text(), QStringLiteral("+2.62500e+1"));
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Fit the curve"));
  EXPECT_EQ(d.RBAuto->text(), QStringLiteral("Margin automatic"));
  EXPECT_EQ(d.STYmaxScreen->text(), QStringLiteral("Screen Ymax"));
  EXPECT_EQ(d.EFFdeXMax->y(), 95);
  EXPECT_EQ(d.RBAuto->y(), 122);
  EXPECT_EQ(d.CombiEditNumStd1->y(), 147);
  // Centred in 457 with an odd remainder rounded up: a width of 200 gives (457 - 200 + 1) / 2 =
  // 129.
  EXPECT_EQ(d.CombiEditNumStd1->x(), (457 - d.CombiEditNumStd1->width() + 1) / 2);
  // The caption is laid out with its text, not cut.
  EXPECT_LE(d.CombiEditNumStd1->STTextC()->geometry().right(), d.CombiEditNumStd1->width());
  // In automatic mode the margin field shows and the screen bounds are read-only.
  EXPECT_TRUE(d.RBAuto->isChecked());
  EXPECT_TRUE(d.CombiEditNumStd1->isVisible());
  EXPECT_TRUE(d.EFXminScreen->isReadOnly());
  d.PBCancel->click();

  // WCrop() hands back the same instance, so d still refers to the dialog just reopened in manual
  // mode. The extrema stay read-only in both modes.
  cropDialogWith(false, 5, {-1, 1, -2, 2});
  EXPECT_TRUE(d.RBManu->isChecked());
  EXPECT_FALSE(d.CombiEditNumStd1->isVisible());
  EXPECT_FALSE(d.EFXminScreen->isReadOnly());
  EXPECT_TRUE(d.EFXmin->isReadOnly());
  d.PBCancel->click();
  EXPECT_FALSE(d.IsOk);
}

TEST_F(PlotDialogs, TheAutomaticPreviewFollowsTheMargin) {
  struct Case {
    const char* margin;
    bool inverse;
    graph::Window expected;
  };
  const Case cases[] = {
      {"0", false, {-5, 5, 0, 25}},
      {"100", false, {-10, 10, -12.5, 37.5}},
      {"-50", false, {-2.5, 2.5, 6.25, 18.75}},
      {"100", true, {-12.5, 37.5, -10, 10}},
  };
  for (const Case& c : cases) {
    // The inverse mode is set before showing, the way the graph window passes it over.
    WCrop().Inverse = c.inverse;  // as the graph window hands its mode over
    // The bounds 1..4 are placeholders that the preview must overwrite with AutoWindow's result
    // for the typed margin.
    TWCrop& d = cropDialogWith(true, 5, {1, 2, 3, 4});
    typeInto(d.CombiEditNumStd1, QString::fromLatin1(c.margin));
    EXPECT_DOUBLE_EQ(d.XXmin, c.expected.Xmin) << c.margin << c.inverse;
    EXPECT_DOUBLE_EQ(d.XXmax, c.expected.Xmax) << c.margin << c.inverse;
    EXPECT_DOUBLE_EQ(d.YYmin, c.expected.Ymin) << c.margin << c.inverse;
    EXPECT_DOUBLE_EQ(d.YYmax, c.expected.Ymax) << c.margin << c.inverse;
    EXPECT_EQ(d.EFXmaxScreen->text(), graph::BoundText(c.expected.Xmax));
    d.PBOk->click();
    EXPECT_TRUE(d.IsOk);
    EXPECT_TRUE(d.AAutoMargin);
    // The margin is stored as an integer.
    EXPECT_EQ(d.AAutoMarginValue, QString::fromLatin1(c.margin).toInt());
  }
}

TEST_F(PlotDialogs, OkInAutomaticModeWithoutChangeReturnsTheCallersValues) {
  // OK with no edit recomputes nothing: the caller's bounds come back even though the extrema
  // would give others.
  TWCrop& d = cropDialogWith(true, 7, {-9, 9, -8, 8});
  d.PBOk->click();
  EXPECT_TRUE(d.IsOk);
  EXPECT_TRUE(d.AAutoMargin);
  EXPECT_EQ(d.AAutoMarginValue, 7);
  EXPECT_EQ(d.XXmin, -9.0);
  EXPECT_EQ(d.YYmax, 8.0);
}

TEST_F(PlotDialogs, APreviewThenManualKeepsThePreviewAndTheNewMargin) {
  TWCrop& d = cropDialogWith(true, 5, {1, 2, 3, 4});
  typeInto(d.CombiEditNumStd1, QStringLiteral("100"));
  // Switching to manual after a preview keeps the previewed bounds, now editable, together with
  // the margin that produced them.
  d.RBManu->click();
  EXPECT_FALSE(d.EFXminScreen->isReadOnly());
  d.PBOk->click();
  EXPECT_TRUE(d.IsOk);
  EXPECT_FALSE(d.AAutoMargin);
  EXPECT_EQ(d.AAutoMarginValue, 100);
  EXPECT_DOUBLE_EQ(d.XXmin, -10.0);
  EXPECT_DOUBLE_EQ(d.YYmax, 37.5);
}

TEST_F(PlotDialogs, ManualBoundsAreCheckedAtOk) {
  struct Case {
    const char* what;
    const char* bounds[4];
    QStringList lines;  // empty: accepted
    graph::Window taken{};  // when accepted
  };
  const QString x = QStringLiteral("Screen Xmin greater than Screen Xmax");
  const QString y = QStringLiteral("Screen Ymin greater than Screen Ymax");
  const QString end = QStringLiteral("The extrema of the window are incorrect.");
  // "0,5" reads as 0.5. Unreadable text reads as 0, so "abc" and "xyz" give an equal and accepted
  // 0..0. "1e309" overflows to infinity and is refused like "inf".
  const Case cases[] = {
      {"good", {"-1", "2.5", "-3", "4e1"}, {}, {-1, 2.5, -3, 40}},
      {"equal X", {"2", "2", "-3", "4"}, {}, {2, 2, -3, 4}},
      {"equal Y", {"-1", "1", "0,5", "0.5"}, {}, {-1, 1, 0.5, 0.5}},
      {"both equal", {"2", "2", "2", "2"}, {}, {2, 2, 2, 2}},
      {"text", {"abc", "xyz", "-3", "4"}, {}, {0, 0, -3, 4}},  // both read as 0
      {"inverted X", {"2", "1", "-3", "4"}, {x, end}},
      {"inverted Y", {"1", "2", "4", "-3"}, {y, end}},
      {"both", {"2", "1", "4", "-3"}, {x, y, end}},
      {"not a number X", {"nan", "1", "-3", "4"}, {x, end}},
      {"not a number Y", {"-1", "1", "nan", "4"}, {y, end}},
      {"infinite X", {"-inf", "1", "-3", "4"}, {x, end}},
      {"infinite Y", {"-1", "1", "-3", "inf"}, {y, end}},
      {"equal but infinite", {"-1", "1", "inf", "inf"}, {y, end}},
      {"overflowing X", {"-1", "1e309", "-3", "4"}, {x, end}},
      {"not a number X, inverted Y", {"-1", "nan", "4", "-3"}, {x, y, end}},
  };
  for (const Case& c : cases) {
    fake.messages->shown.clear();
    TWCrop& d = cropDialogWith(false, 5, {-7, 7, -6, 6});
    QLineEdit* fields[] = {d.EFXminScreen, d.EFXmaxScreen, d.EFYminScreen, d.EFYMaxScreen};
    // The four fields are filled in order Xmin, Xmax, Ymin, Ymax to match the case's bounds.
    for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromLatin1(c.bounds[i]));
    d.PBOk->click();
    if (c.lines.isEmpty()) {
      EXPECT_TRUE(d.IsOk) << c.what;
      EXPECT_FALSE(d.isVisible()) << c.what;
      EXPECT_TRUE(fake.messages->shown.empty()) << c.what;
      EXPECT_FALSE(d.AAutoMargin) << c.what;
      EXPECT_EQ(d.XXmin, c.taken.Xmin) << c.what;
      EXPECT_EQ(d.XXmax, c.taken.Xmax) << c.what;
      EXPECT_EQ(d.YYmin, c.taken.Ymin) << c.what;
      EXPECT_EQ(d.YYmax, c.taken.Ymax) << c.what;
      continue;
    }
    // A refusal keeps the dialog open with a single plain message listing the faulty pairs, and
    // the public fields keep -7 and 6.
    EXPECT_FALSE(d.IsOk) << c.what;
    EXPECT_TRUE(d.isVisible()) << c.what;
    ASSERT_EQ(fake.messages->shown.size(), 1u) << c.what;
    EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Plain);
    EXPECT_EQ(fake.messages->shown[0].text, c.lines.join('\n')) << c.what;
    // Nothing is taken from refused bounds; they stay in their fields for correction.
    EXPECT_EQ(d.XXmin, -7.0) << c.what;
    EXPECT_EQ(d.YYmax, 6.0) << c.what;
    // After the message closes, activation must leave the refused text in place for correction.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&d, &activate);
    EXPECT_EQ(d.EFXminScreen->text(), QString::fromLatin1(c.bounds[0])) << c.what;
    d.PBCancel->click();
    EXPECT_FALSE(d.IsOk);
  }
}

TEST_F(PlotDialogs, AMarginOutsideItsLimitsCannotBeConfirmed) {
  // The margin's accepted range runs from -50 to 1000. Typing outside it shows one message, makes
  // no preview and leaves the margin at 5 after OK.
  for (const char* typed : {"1001", "-51"}) {
    fake.messages->shown.clear();
    TWCrop& d = cropDialogWith(true, 5, {1, 2, 3, 4});
    typeInto(d.CombiEditNumStd1, QString::fromLatin1(typed));
    EXPECT_EQ(fake.messages->shown.size(), 1u) << typed;
    EXPECT_EQ(d.XXmin, 1.0) << typed;  // no preview from a refused margin
    d.PBOk->click();
    EXPECT_EQ(d.AAutoMarginValue, 5) << typed;
  }
  TWCrop& d = cropDialogWith(true, 5, {1, 2, 3, 4});
  typeInto(d.CombiEditNumStd1, QStringLiteral("1000"));
  d.PBOk->click();
  EXPECT_EQ(d.AAutoMarginValue, 1000);
}

// ---- font size ----

TEST_F(PlotDialogs, FontSizeOkCancelAndArrows) {
  // Every case shows 8 first. Two Up steps give 10 and 200 is accepted. A size of 1 falls back to
  // 8, and so does Cancel, while IsOk is still set.
  TFontSizeDlg& d = FontSizeDlg();
  struct Case {
    const char* what;
    std::function<void()> act;
    int expected;
  };
  const Case cases[] = {
      {"OK unchanged", [&] { d.PBOk->click(); }, 8},
      {"two steps up", [&] {
         emit d.CombiEditNumStd1->ArrowUDC()->Up();
         emit d.CombiEditNumStd1->ArrowUDC()->Up();
         d.PBOk->click();
       }, 10},
      {"typed then Cancel", [&] {
         typeInto(d.CombiEditNumStd1, QStringLiteral("12"));
         d.PBCancel->click();
       }, 8},
      {"large size", [&] {
         typeInto(d.CombiEditNumStd1, QStringLiteral("200"));
         d.PBOk->click();
       }, 200},
      {"below the minimum", [&] {
         typeInto(d.CombiEditNumStd1, QStringLiteral("1"));
         d.PBOk->click();
       }, 8},
  };
  for (const Case& c : cases) {
    d.TextSize = 8;
    d.show();
    EXPECT_EQ(d.CombiEditNumStd1->EditNumC()->EF()->text(), QStringLiteral("8")) << c.what;
    EXPECT_FALSE(d.IsOk);
    c.act();
    EXPECT_FALSE(d.isVisible()) << c.what;
    EXPECT_TRUE(d.IsOk) << c.what;
    EXPECT_EQ(d.TextSize, c.expected) << c.what;
  }
}

TEST_F(PlotDialogs, FontSizeTitleStaysFrenchAndItsLayoutFollowsTheField) {
  setLanguage(2);
  TFontSizeDlg& d = FontSizeDlg();
  d.TextSize = 8;
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Taille de la police"));
  EXPECT_EQ(d.CombiEditNumStd1->STTextC()->ST()->text(), QString::fromUtf8("Schriftgröße"));
  EXPECT_EQ(d.PBCancel->text(), QStringLiteral("Abbrechen"));
  const int fieldBottom = d.CombiEditNumStd1->y() + d.CombiEditNumStd1->height();
  // The field sits at y 14, and both buttons sit 10 below it. The dialog is 337 wide and 50 taller
  // than the field's bottom: 10 + 20 + 20.
  EXPECT_EQ(d.CombiEditNumStd1->y(), 14);
  EXPECT_EQ(d.PBOk->geometry(), QRect(20, fieldBottom + 10, 100, 20));
  EXPECT_EQ(d.PBCancel->geometry(), QRect(217, fieldBottom + 10, 100, 20));
  EXPECT_EQ(d.size(), QSize(337, fieldBottom + 50));
  d.PBCancel->click();
}

TEST_F(PlotDialogs, TheTableSizeIsAskedWithEightPreset) {
  struct Case {
    const char* typed;
    bool ok;
    int expected;
  };
  const Case cases[] = {{"12", true, 12}, {"12", false, 8}, {"", true, 8}};
  for (const Case& c : cases) {
    // A stale 30 must not show: AskTableTextSize always opens at 8.
    FontSizeDlg().TextSize = 30;  // what a former printing left
    // The zero-delay timer fires inside the modal loop of AskTableTextSize. Capturing c by
    // reference is enough, because that call returns only after the lambda has clicked a button.
    QTimer::singleShot(0, [&] {
      TFontSizeDlg& d = FontSizeDlg();
      EXPECT_EQ(d.CombiEditNumStd1->EditNumC()->EF()->text(), QStringLiteral("8"));
      if (*c.typed) typeInto(d.CombiEditNumStd1, QString::fromLatin1(c.typed));
      (c.ok ? d.PBOk : d.PBCancel)->click();
    });
    // With an empty entry the field keeps its preset, so OK gives 8.
    EXPECT_EQ(AskTableTextSize(), c.expected) << c.typed << c.ok;
  }
}
