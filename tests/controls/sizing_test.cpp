/*
 * Checks the sizes and styles of CEditNum and STText against a FixedMeasure installed by
 * MeasureScope, whose line height and character width make every measured size predictable.
 * CEditNum's box height comes from the line height and its position from a margin, and the control
 * wraps the box. Activating the field or its window triggers the same resize. STText measures its
 * text only in SetText, so later style or text changes wait for the next SetText.
 */
#include "journal.h"

#include "controls/CEditNum.h"
#include "controls/STText.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

using controls_test::JournalPlatform;
using controls_test::MeasureScope;

TEST(CEditNumResize, Table) {
  struct Case {
    std::int32_t lineHeight, margin, width;
    QRect ef;     // in the control
    QSize control;
  };
  // Box height is 1.5 times the line height, rounded half away from zero (16 gives 24). Margins 3,
  // 0 and -4 all end at 5, and the control is the box plus twice the margin each way: 100 + 10 by
  // 24 + 10.
  const Case cases[] = {
      {16, 3, 100, {5, 5, 100, 24}, {110, 34}},
      {16, 0, 100, {5, 5, 100, 24}, {110, 34}},
      {16, -4, 100, {5, 5, 100, 24}, {110, 34}},
      {16, 8, 50, {8, 8, 50, 24}, {66, 40}},
      {15, 5, 0, {5, 5, 0, 23}, {10, 33}},  // 22.5 rounds away from zero
      {17, 5, 30, {5, 5, 30, 26}, {40, 36}},  // 25.5
  };
  for (const auto& c : cases) {
    // Line height and margin joined into one number, 16003 for the first row, to name the failing
    // case.
    SCOPED_TRACE(c.lineHeight * 1000 + c.margin);
    MeasureScope measure(c.lineHeight, 7.0);
    JournalPlatform platform;
    CEditNum field;
    field.Resize(c.margin, c.width);
    EXPECT_EQ(field.EF()->geometry(), c.ef);
    EXPECT_EQ(field.size(), c.control);
    EXPECT_EQ(field.Margin, c.ef.left());
  }
}

// Made at 80 by 22 with the box filling it; activation applies margin 5 and the 24-high box,
// giving 90 by 34.
TEST(CEditNumResize, OpenKeepsTheDesignSizeAndActivateResizesWithTheCurrentMargin) {
  MeasureScope measure(16, 7.0);
  JournalPlatform platform;
  CEditNum field;
  EXPECT_EQ(field.size(), QSize(80, 22));
  EXPECT_EQ(field.EF()->geometry(), QRect(0, 0, 80, 22));
  field.Event_Activate();
  EXPECT_EQ(field.EF()->geometry(), QRect(5, 5, 80, 24));
  EXPECT_EQ(field.size(), QSize(90, 34));
}

// A WindowActivate sent to the parent must reach the child field and resize it as in the test
// above.
TEST(CEditNumResize, ActivationOfTheWindowReachesTheField) {
  MeasureScope measure(16, 7.0);
  JournalPlatform platform;
  QWidget window;
  auto* field = new CEditNum(&window);
  window.show();
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&window, &activate);
  EXPECT_EQ(field->size(), QSize(90, 34));
}

// Font, colour, alignment and background reach the line edit while the control keeps its 80 by 22.
TEST(CEditNumStyle, SettersReachTheTextBoxWithoutResizing) {
  JournalPlatform platform;
  CEditNum field;
  TFont font;
  font.Name = "System";
  font.Size = 17;
  font.Bold = true;
  font.Italic = true;
  font.UnderLine = true;
  font.Colour = 0x123456;
  field.SetTextFont(font);
  const QFont f = field.EF()->font();
  EXPECT_EQ(f.pixelSize(), 17);  // sizes set in code are pixels
  EXPECT_TRUE(f.bold());
  EXPECT_TRUE(f.italic());
  EXPECT_TRUE(f.underline());
  EXPECT_EQ(field.textColour(), 0x123456u);
  EXPECT_EQ(field.EF()->palette().color(QPalette::Text), QColor(0x12, 0x34, 0x56));
  EXPECT_EQ(field.size(), QSize(80, 22));
  field.SetTextAlign(3);
  EXPECT_TRUE(field.EF()->alignment() & Qt::AlignRight);
  field.SetBackColor(0xFFEE00);
  EXPECT_EQ(field.EF()->palette().color(QPalette::Base), QColor(0xFF, 0xEE, 0x00));
  // A colour given by SetTextColor lasts until the next checked change.
  field.EF()->setText("3");
  EXPECT_EQ(field.textColour(), controls::standardTextColour());
}

// Ten characters at 5 each give 50. Bold adds 0.3 times the line height, here 6, but only at the
// next SetText. A text margin of 3 moves the label to (3,3) and adds 6 each way. ReSetText changes
// the text without measuring.
TEST(STTextSize, MeasuresOnlyAtSetText) {
  MeasureScope measure(20, 5.0);
  JournalPlatform platform;
  STText caption;
  EXPECT_EQ(caption.textMargin(), 0);
  // An empty first text keeps the height it was made with.
  caption.SetText("");
  EXPECT_EQ(caption.ST()->size(), QSize(0, 20));
  EXPECT_EQ(caption.size(), QSize(0, 20));

  caption.SetText("ten chars!");  // 50 wide
  EXPECT_EQ(caption.ST()->geometry(), QRect(0, 0, 50, 20));
  EXPECT_EQ(caption.size(), QSize(50, 20));

  caption.SetTextBold(true);  // nothing measured yet
  EXPECT_EQ(caption.size(), QSize(50, 20));
  caption.SetText("ten chars!");  // 50 + 0.3 x 20
  EXPECT_EQ(caption.size(), QSize(56, 20));

  caption.SetTextMargin(3);
  caption.SetText("ten chars!");
  EXPECT_EQ(caption.ST()->geometry(), QRect(3, 3, 56, 20));
  EXPECT_EQ(caption.size(), QSize(62, 26));

  caption.ReSetText("a much longer text");
  EXPECT_EQ(caption.ST()->text(), "a much longer text");
  EXPECT_EQ(caption.size(), QSize(62, 26));

  caption.SetText("");  // keeps the last measured height
  EXPECT_EQ(caption.ST()->size(), QSize(0, 20));
  EXPECT_EQ(caption.size(), QSize(6, 26));
}

// 24.5 becomes 25 by the same half-away-from-zero rounding as the box height.
TEST(STTextSize, BoldExtraIsRoundedByTheProgramsRule) {
  MeasureScope measure(15, 5.0);  // 0.3 x 15 = 4.5
  JournalPlatform platform;
  STText caption;
  TFont font;
  font.Bold = true;
  font.Size = 9;
  caption.SetText("abcd", font);  // 20 + 4.5 -> 25
  EXPECT_EQ(caption.size(), QSize(25, 15));
  EXPECT_EQ(caption.ST()->font().pixelSize(), 9);
  EXPECT_TRUE(caption.ST()->font().bold());
}

TEST(STTextSize, OpenSetsTwelvePixelsPlainBlack) {
  JournalPlatform platform;
  STText caption;
  EXPECT_EQ(caption.ST()->font().pixelSize(), 12);
  EXPECT_FALSE(caption.ST()->font().bold());
  EXPECT_EQ(caption.ST()->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(caption.size(), QSize(147, 20));  // the size it was made with until the first SetText
}
