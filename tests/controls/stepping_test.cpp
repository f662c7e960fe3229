/*
 * Checks Increase and Decrease on CEditNum and the free function stepInteger. A step starts from
 * the text shown, not from GetValue. It is clamped to the armed limits and saturates at the int32
 * ends instead of overflowing. The result is written back through the same check and report as
 * typed text, so a result equal to the last report sends no event.
 */
#include "journal.h"

#include "controls/CEditNum.h"
#include "controls/EntryScan.h"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <vector>

using controls_test::JournalPlatform;

namespace {

struct IntStep {
  const char* name;
  QString shown;  // text in the field before the click (written by the owner)
  std::int32_t step;
  int direction;
  std::optional<std::int32_t> min, max;
  QString text;   // after the click
  std::vector<double> events;
  double value;
  // Set when the text is still out of a limit after the step, so the field ends red and sends no
  // event while GetValue gives the clamped value.
  bool red = false;  // the written text is itself out of range
};

}  // namespace

// Example: "9" with step 5 and maximum 10 gives 14, which is held at 10 and reported. From "10"
// the result equals the last report, so nothing is sent. "99999999999" is read as INT_MAX and
// stepped down to 2147483646.
TEST(CEditNumStepping, IntegerTable) {
  const IntStep cases[] = {
      {"up by the step", "5", 1, +1, {}, {}, "6", {6}, 6},
      {"down by the step", "5", 100, -1, {}, {}, "-95", {-95}, -95},
      {"no step set writes the same value again", "5", 0, +1, {}, {}, "5", {}, 5},
      {"held at the maximum", "9", 5, +1, 2, 10, "10", {10}, 10},
      {"at the maximum stays there", "10", 1, +1, 2, 10, "10", {}, 10},
      {"held at the minimum", "3", 5, -1, 2, 10, "2", {2}, 2},
      {"a red text below the minimum comes back in range", "1", 1, +1, 2, {}, "2", {2}, 2},
      {"minimum above maximum: the minimum wins", "0", 1, +1, 8, 4, "8", {}, 8, true},
      {"minimum above maximum, stepping down", "20", 1, -1, 8, 4, "8", {}, 8, true},
      {"the shown text is stepped, not the value", "7", 1, +1, {}, {}, "8", {8}, 8},
      {"saturates instead of overflowing up", "2147483647", 1, +1, {}, {}, "2147483647", {}, INT_MAX},
      {"saturates instead of overflowing down", "-2147483648", 2147483647, -1, {}, {},
       "-2147483648", {}, INT_MIN},
      {"a text beyond Int32 is taken at the Int32 limit", "99999999999", 1, -1, {}, {}, "2147483646",
       {2147483646}, 2147483646},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    JournalPlatform platform;
    CEditNum field;
    // The int32 SetValue puts the field in integer mode before the steps.
    field.SetValue(std::int32_t{0});
    field.SetStep(c.step);
    if (c.min) field.SetMinValue(*c.min);
    if (c.max) field.SetMaxValue(*c.max);
    field.EF()->setText(c.shown);  // checked and reported like a typed text
    std::vector<double> events;
    // Connected after the write so that its own report does not count; with step 0 the rewritten
    // "5" equals that report and sends nothing.
    QObject::connect(&field, &CEditNum::ValueChanged, [&](double v) { events.push_back(v); });
    if (c.direction > 0)
      field.Increase();
    else
      field.Decrease();
    EXPECT_EQ(field.EF()->text(), c.text);
    EXPECT_EQ(events, c.events);
    EXPECT_DOUBLE_EQ(field.GetValue(), c.value);
    EXPECT_EQ(field.textColour(), c.red ? 0xFF0000u : controls::standardTextColour());
  }
}

TEST(CEditNumStepping, RealModeShowsTheRoundedSumAndKeepsTheUnroundedOne) {
  JournalPlatform platform;
  CEditNum field;
  field.AFormat = "+##.00000";
  field.SetValue(1.0);
  field.SetStep(-0.123456789);  // the step is the absolute value
  std::vector<double> events;
  QObject::connect(&field, &CEditNum::ValueChanged, [&](double v) { events.push_back(v); });
  field.Increase();
  EXPECT_EQ(field.EF()->text(), "+1.12346");
  EXPECT_EQ(field.GetValue(), 1.0 + 0.123456789);  // the sum, not the 1.12346 shown
  EXPECT_EQ(events, std::vector<double>{1.12346});  // the event carries the text's value
  field.Decrease();  // from the text shown, not from the value
  EXPECT_EQ(field.EF()->text(), "+1.00000");
  EXPECT_EQ(field.GetValue(), 1.12346 - 0.123456789);
  EXPECT_EQ(events, (std::vector<double>{1.12346, 1.0}));
}

// The default format shows one decimal. Going down from 1.0 by 2.5 gives -1.5, which the maximum
// leaves alone and the minimum 3 then raises, so the minimum wins when the limits cross.
TEST(CEditNumStepping, RealModeClampsMaximumThenMinimum) {
  JournalPlatform platform;
  CEditNum field;
  field.SetValue(0.0);
  field.SetStep(2.5);
  field.SetMaxValue(1.0);
  field.Increase();
  EXPECT_EQ(field.EF()->text(), "1.0");
  EXPECT_DOUBLE_EQ(field.GetValue(), 1.0);
  field.SetMinValue(3.0);  // above the maximum: wins
  field.Decrease();
  EXPECT_EQ(field.EF()->text(), "3.0");
  EXPECT_DOUBLE_EQ(field.GetValue(), 3.0);
}

// The step is kept as an absolute value, and the absolute value of INT_MIN does not fit, so it
// becomes INT_MAX.
TEST(CEditNumStepping, StepOfTheSmallestIntegerSaturates) {
  JournalPlatform platform;
  CEditNum field;
  field.SetStep(std::int32_t{INT_MIN});
  EXPECT_EQ(field.IPas, INT_MAX);
}

// An empty text and a lone sign both read as 0, so stepping by 3 gives -3 and 3.
TEST(CEditNumStepping, PureStepsNeverOverflow) {
  const controls::EntryLimits none;
  EXPECT_EQ(controls::stepInteger("2147483000", 1000000, +1, none), INT_MAX);
  EXPECT_EQ(controls::stepInteger("-2147483000", INT_MAX, -1, none), INT_MIN);
  EXPECT_EQ(controls::stepInteger("", 3, -1, none), -3);
  EXPECT_EQ(controls::stepInteger("-", 3, +1, none), 3);
}
