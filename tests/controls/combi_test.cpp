/*
 * Widget tests for CombiEditNumStd, which lays out a caption, a numeric field and up/down arrows
 * together. A MeasureScope fixes text metrics, and a JournalPlatform journal collects message and
 * beep entries. The fixture shows the widget, points the journal at the field and records every
 * CValueChanged value, and program state is reset around each test. The parts stay hidden at their
 * design places until the first Resize, which lays them out from the caption, field and arrow
 * sizes. The tests then cover stepping, typing, formats, outlines, font setters and language.
 */
#include "journal.h"

#include "controls/CombiEditNumStd.h"
#include "support/ProgramState.h"
#include "ui/RovezBasic.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using controls_test::JournalPlatform;
using controls_test::MeasureScope;

namespace {

// Line height 16: the field is fieldWidth + 10 wide and 34 high. Captions are 6 px a character.
struct CombiFixture : ::testing::Test {
  MeasureScope measure{16, 6.0};
  JournalPlatform platform;
  QWidget window;
  CombiEditNumStd* combi = new CombiEditNumStd(&window);
  std::vector<double> events;
  CombiFixture() {
    platform.journal.field = combi->EditNumC();
    QObject::connect(combi, &CombiEditNumStd::CValueChanged, [this](double v) { events.push_back(v); });
    window.resize(400, 300);
    window.show();
  }
  void SetUp() override { support::ResetProgramState(); }
  void TearDown() override { support::ResetProgramState(); }
  // The way the program's windows set one up: caption left, arrows right.
  void setUpPoints() {
    combi->DispoLeg = 1;
    combi->DispoArrow = 0;
    combi->SetText("Points");  // 36 x 16
    // Margin 3 and field width 50 make the field 60 x 34 at the fixture's line height. The limits
    // are 2 to 10000000 with a step of 100.
    combi->Resize(3, 50);
    combi->SetValue(std::int32_t{100});
    combi->SetMinValue(std::int32_t{2});
    combi->SetMaxValue(std::int32_t{10000000});
    combi->SetStep(std::int32_t{100});
  }
  // Points in the upper and lower halves of the 23-pixel-high arrow control.
  QPoint upHalf() const { return {5, 5}; }
  QPoint downHalf() const { return {5, 18}; }
};

}  // namespace

// Before any Resize, the widget keeps its 100 x 50 size, the field and arrows keep their design
// rectangles, and no outline is drawn.
TEST_F(CombiFixture, HiddenPartsAndDesignPlacesUntilTheFirstResize) {
  EXPECT_FALSE(combi->STTextC()->isVisible());
  EXPECT_FALSE(combi->EditNumC()->isVisible());
  EXPECT_FALSE(combi->ArrowUDC()->isVisible());
  EXPECT_EQ(combi->size(), QSize(100, 50));
  EXPECT_EQ(combi->ArrowUDC()->geometry(), QRect(64, 25, 11, 23));
  EXPECT_EQ(combi->EditNumC()->geometry(), QRect(11, 25, 50, 22));
  EXPECT_FALSE(combi->hasOutline());
}

TEST_F(CombiFixture, ResizeLaysOutCaptionLeftAndShowsTheParts) {
  setUpPoints();
  // Caption 36 x 16, field 60 x 34, arrows 11 x 23, M = 3: the field is the tallest.
  EXPECT_EQ(combi->STTextC()->geometry(), QRect(4, 13, 36, 16));  // 4 + 18/2
  // The parts sit side by side from x = 4: caption up to 40, field 40 to 100, arrows 100 to 111.
  // The widget is 120 wide and 42 high, which is the 34-pixel field plus 4 above and below.
  EXPECT_EQ(combi->EditNumC()->geometry(), QRect(40, 4, 60, 34));
  EXPECT_EQ(combi->ArrowUDC()->geometry(), QRect(100, 10, 11, 23));  // 4 + 11/2 = 9.5
  EXPECT_EQ(combi->size(), QSize(120, 42));
  EXPECT_TRUE(combi->STTextC()->isVisible());
  EXPECT_TRUE(combi->EditNumC()->isVisible());
  EXPECT_TRUE(combi->ArrowUDC()->isVisible());
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "100");
}

// SetText resizes the caption at once (16 characters × 6 = 96 px) but moves nothing until the next
// Resize.
TEST_F(CombiFixture, CaptionSetAfterResizeDoesNotMoveTheParts) {
  setUpPoints();
  const QRect field = combi->EditNumC()->geometry();
  combi->SetText("Number of points");
  EXPECT_EQ(combi->STTextC()->width(), 96);
  EXPECT_EQ(combi->EditNumC()->geometry(), field);
  combi->Resize(3, 50);
  EXPECT_EQ(combi->EditNumC()->x(), 4 + 96);
}

// The forms with and without an outline colour size the field alike, 30 + 10 wide and 34 high. The
// field's Margin reads 5 afterwards.
TEST_F(CombiFixture, BothResizeFormsSizeTheFieldAlike) {
  combi->Resize(0, 30);
  const QSize plain = combi->EditNumC()->size();
  combi->Resize(12, 30, 0x112233);
  EXPECT_EQ(combi->EditNumC()->size(), plain);
  EXPECT_EQ(plain, QSize(40, 34));
  EXPECT_EQ(combi->EditNumC()->Margin, 5);
}

// From 100, one up click gives 200, and two down clicks give 100 and then 2, clamped at the
// minimum. A further click at 2 changes nothing and raises no event, and clamping writes nothing
// to the journal.
TEST_F(CombiFixture, ArrowsStepWithinTheLimitsAndRaiseCValueChanged) {
  setUpPoints();
  QTest::mouseClick(combi->ArrowUDC(), Qt::LeftButton, {}, upHalf());
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "200");
  QTest::mouseClick(combi->ArrowUDC(), Qt::LeftButton, {}, downHalf());
  QTest::mouseClick(combi->ArrowUDC(), Qt::LeftButton, {}, downHalf());
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "2");  // held at the minimum
  QTest::mouseClick(combi->ArrowUDC(), Qt::LeftButton, {}, downHalf());
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "2");
  EXPECT_EQ(events, (std::vector<double>{200, 100, 2}));
  EXPECT_DOUBLE_EQ(combi->GetValue(), 2);
  EXPECT_TRUE(platform.journal.entries.isEmpty());
}

// Without SetStep, an arrow click leaves 7 and raises no event.
TEST_F(CombiFixture, NoStepSetLeavesTheValue) {
  combi->DispoLeg = 1;
  combi->Resize(3, 50);
  combi->SetValue(std::int32_t{7});
  QTest::mouseClick(combi->ArrowUDC(), Qt::LeftButton, {}, upHalf());
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "7");
  EXPECT_TRUE(events.empty());
}

// SetValue raises nothing, while each typed key that leaves a valid value raises one event with
// the text so far. A value below the minimum writes a message and a red beep and forwards nothing.
// An emptied field also forwards nothing, and GetValue keeps 500.
TEST_F(CombiFixture, TypedValuesAreForwardedOnceAndSetValueIsSilent) {
  setUpPoints();
  combi->SetValue(std::int32_t{300});
  EXPECT_TRUE(events.empty());
  QLineEdit* ef = combi->EditNumC()->EF();
  ef->selectAll();
  QTest::keyClicks(ef, "500");
  EXPECT_EQ(events, (std::vector<double>{5, 50, 500}));
  ef->selectAll();
  QTest::keyClicks(ef, "1");  // below the minimum: message, red, beep, nothing forwarded
  EXPECT_EQ(events.size(), 3u);
  EXPECT_EQ(platform.journal.entries,
            (QStringList{"message:The value (1) is less than the minimum allowed (2)@std", "beep@red"}));
  QTest::keyClick(ef, Qt::Key_Backspace);  // emptied: incomplete, not 0
  EXPECT_EQ(events.size(), 3u);
  EXPECT_DOUBLE_EQ(combi->GetValue(), 500);
}

// The new format applies only from the next change: 1.25 first shows in the old format, and
// Increase by 0.5 then shows +1.75000.
TEST_F(CombiFixture, ValueWithFormatShowsInTheOldFormatFirst) {
  combi->SetValue(2.5);  // the field's format once open: "-###.0##"
  combi->SetValue(1.25, "+##.00000");
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "1.25");
  combi->SetStep(0.5);
  combi->EditNumC()->Increase();
  EXPECT_EQ(combi->EditNumC()->EF()->text(), "+1.75000");
}

// The coloured form draws the outline down both side edges, with rounded corners. The plain Resize
// removes it, and outlineColour then reads 0x7F7F7F.
TEST_F(CombiFixture, OutlineIsDrawnInItsColourAndGoesWithThePlainResize) {
  combi->DispoLeg = 1;
  combi->Resize(3, 50, 0x00FF00);
  EXPECT_TRUE(combi->hasOutline());
  QImage img = combi->grab().toImage();
  const int midY = img.height() / 2;
  EXPECT_EQ(img.pixelColor(0, midY), QColor(0, 255, 0));
  EXPECT_EQ(img.pixelColor(img.width() - 1, midY), QColor(0, 255, 0));
  // Rounded corners: the corner pixel itself is not on the line.
  EXPECT_NE(img.pixelColor(0, 0), QColor(0, 255, 0));

  combi->Resize(3, 50);
  EXPECT_FALSE(combi->hasOutline());
  EXPECT_EQ(combi->outlineColour(), 0x7F7F7Fu);
  img = combi->grab().toImage();
  EXPECT_NE(img.pixelColor(0, midY), QColor(0, 255, 0));
}

// With margin 0, the corner pixel itself carries the colour, so the corners are square.
TEST_F(CombiFixture, MarginZeroGivesSquareCorners) {
  combi->DispoLeg = 1;
  combi->Resize(0, 50, 0x0000FF);
  const QImage img = combi->grab().toImage();
  EXPECT_EQ(img.pixelColor(0, 0), QColor(0, 0, 255));
}

// SetTextBold and SetTextSize change only the field's font. SetTextItalic(false, true) makes the
// field upright and the caption italic. SetTextTransparent(false) turns on the caption's
// background fill and leaves the field's font alone.
TEST_F(CombiFixture, StyleSettersGoWhereTheirArgumentsSay) {
  const QFont captionBefore = combi->STTextC()->ST()->font();
  combi->SetTextBold(true);
  combi->SetTextSize(20);
  EXPECT_TRUE(combi->EditNumC()->EF()->font().bold());
  EXPECT_EQ(combi->STTextC()->ST()->font(), captionBefore);
  combi->SetTextItalic(false, true);
  EXPECT_FALSE(combi->EditNumC()->EF()->font().italic());
  EXPECT_TRUE(combi->STTextC()->ST()->font().italic());
  const QFont fieldBefore = combi->EditNumC()->EF()->font();
  combi->SetTextTransparent(false);
  EXPECT_EQ(combi->EditNumC()->EF()->font(), fieldBefore);
  EXPECT_TRUE(combi->STTextC()->ST()->autoFillBackground());
}

// Event_Activate picks up RovezBasic::Langage = 1, and messages stay in that language after
// Langage goes back to 0.
TEST_F(CombiFixture, LanguageFollowsOpenAndActivation) {
  setUpPoints();
  RovezBasic::Langage = 1;
  combi->Event_Activate();
  RovezBasic::Langage = 0;
  combi->EditNumC()->EF()->setText("1");
  ASSERT_FALSE(platform.journal.entries.isEmpty());
  EXPECT_TRUE(platform.journal.entries.first().startsWith("message:La valeur (1)"));
}
