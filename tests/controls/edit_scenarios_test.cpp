/*
 * Drives CEditNum through a table of edits and a few single scenarios. After each one it checks
 * the text, the caret, the colour, the ValueChanged events and GetValue. JournalPlatform replaces
 * the message boxes and the sound, and its journal tags every message and beep with the field's
 * colour at that moment; this is how the order message, then red, then beep is proven. Each row
 * sets the language, mode, start value and limits, then clears the journal and connects the event
 * recorder, so only the edit itself is measured. The single tests cover language templates,
 * Event_Open, SetValue and a handler that writes back into the field.
 */
#include "journal.h"

#include "controls/CEditNum.h"
#include "support/ProgramState.h"
#include "ui/RovezBasic.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

using controls_test::JournalPlatform;

namespace {

// Picks the SetValue overload used for the start value, which also puts the field in integer or
// real mode.
enum class Mode { Integer, Real };

// Each limit that is present is armed through the matching overload: the int32 SetMinValue and
// SetMaxValue for iMin and iMax, the double ones for dMin and dMax.
struct Limits {
  std::optional<std::int32_t> iMin, iMax;
  std::optional<double> dMin, dMax;
};

// One edit of a field. Setup: the mode's SetValue with `start` (no event), or an empty text
// when `start` is empty. Then `write` is put in by the owner (as a paste does), then `keys`
// are typed at `caret`: '\x01' selects all, '\b' is Backspace, anything else is typed.
struct Edit {
  const char* name;
  Mode mode;
  Limits limits;
  // When empty, the field gets SetValue(0) and is then cleared, so the edit starts from an empty
  // text.
  std::optional<double> start;
  int caret;  // -1: at the end
  std::optional<QString> write;
  QString keys;
  QString text;       // final text
  int finalCaret;     // -1: not checked
  QStringList log;    // messages and beeps, each with the colour of the moment
  bool red;           // final colour red, else the standard colour
  std::vector<double> events;
  double value;       // GetValue afterwards
  // Put in RovezBasic::Langage before the field is built; the table uses 0 for English, 1 for
  // French and 2 for German messages.
  std::int32_t langage = 0;
};

// A range failure logs its message at the standard colour and its beep at red, even when the text
// was already red, as the second integer row shows with its two message and beep pairs.
const QString MinMsg2 = QStringLiteral("message:The value (1) is less than the minimum allowed (2)@std");
const QString MaxMsg10 = QStringLiteral("message:The value (11) is greater than the maximum allowed (10)@std");
const QString BeepStd = QStringLiteral("beep@std");
const QString BeepRed = QStringLiteral("beep@red");

const Limits None{};
// Aggregate order is iMin, iMax, dMin, dMax, so this arms only the integer limits 2 and 10.
const Limits Int2To10{2, 10, {}, {}};

// Each character is its own key click, so the field checks after every key: "1.5e" in integer mode
// gives 1, a beep, 15, a beep, which is two events and two beeps.
void type(QLineEdit* ef, const QString& keys) {
  for (QChar k : keys) {
    if (k == QChar(1))
      ef->selectAll();
    else if (k == QChar('\b'))
      QTest::keyClick(ef, Qt::Key_Backspace);
    else
      QTest::keyClicks(ef, QString(k));
  }
}

// The field's messages follow the program's language, which each case may change.
using CEditNumEdits = support::FreshProgram;

}  // namespace

// Example row "real: a second separator is refused at its place": 1 reports 1, "1." has the same
// value and sends nothing, 2 reports 1.2, the second point beeps and is taken out, and 3 reports
// 1.23 with the caret at 4.
TEST_F(CEditNumEdits, ScenarioTable) {
  const Edit edits[] = {
      {"digits typed one by one report each new value", Mode::Integer, None, std::nullopt, -1, {},
       "42", "42", 2, {}, false, {4, 42}, 42},
      {"a letter typed inside is taken out, caret back at its place", Mode::Integer, None, 123, 2, {},
       "a", "123", 2, {BeepStd}, false, {}, 123},
      {"integer mode refuses the point and the exponent mark", Mode::Integer, None, std::nullopt, -1,
       {}, "1.5e", "15", 2, {BeepStd, BeepStd}, false, {1, 15}, 15},
      {"a lone sign is accepted in integer mode", Mode::Integer, None, std::nullopt, -1, {}, "-", "-",
       1, {}, false, {0}, 0},
      {"below the minimum: message, then red, then beep; value kept", Mode::Integer, Int2To10,
       std::nullopt, -1, {}, "1", "1", 1, {MinMsg2, BeepRed}, true, {}, 0},
      {"each out-of-range change brings the message again", Mode::Integer, Int2To10, std::nullopt, -1,
       {}, "11", "11", 2, {MinMsg2, BeepRed, MaxMsg10, BeepRed}, true, {}, 0},
      {"back in range: the standard colour returns", Mode::Integer, Int2To10, std::nullopt, -1, {},
       "10", "10", 2, {MinMsg2, BeepRed}, false, {10}, 10},
      {"a value equal to a limit passes", Mode::Integer, Int2To10, std::nullopt, -1, {}, "2", "2", 1,
       {}, false, {2}, 2},
      {"out of range stops the scan: a later bad character stays", Mode::Integer, Limits{5, {}, {}, {}},
       std::nullopt, -1, QStringLiteral("1x"), "", "1x", -1,
       {"message:The value (1) is less than the minimum allowed (5)@std", BeepRed}, true, {}, 0},
      {"French message", Mode::Integer, Int2To10, std::nullopt, -1, {}, "1", "1", 1,
       {QStringLiteral("message:La valeur (1) est inférieure au minimum permis (2)@std"), BeepRed},
       true, {}, 0, 1},
      {"German message", Mode::Integer, Int2To10, std::nullopt, -1, {}, "\x01" "11", "11", 2,
       {QStringLiteral("message:Der Wert (1) ist kleiner als die minimal zulässige (2)@std"), BeepRed,
        QStringLiteral("message:Der Wert (11) ist größer als die maximal erlaubte (10)@std"), BeepRed},
       true, {}, 0, 2},
      {"emptied field: no event, no message, value kept even below the minimum", Mode::Integer,
       Int2To10, 7, -1, {}, "\b", "", 0, {}, false, {}, 7},
      {"the same value again after an empty text is not reported twice", Mode::Integer, None,
       std::nullopt, -1, {}, "5\b5", "5", 1, {}, false, {5}, 5},
      {"real: a second separator is refused at its place", Mode::Real, None, std::nullopt, -1, {},
       "1.2.3", "1.23", 4, {BeepStd}, false, {1, 1.2, 1.23}, 1.23},
      {"real: unfinished exponent accepted while typing", Mode::Real, None, std::nullopt, -1, {},
       "1e-5", "1e-5", 4, {}, false, {1, 1e-5}, 1e-5},
      {"real: comma reads as the decimal point", Mode::Real, None, std::nullopt, -1, {}, "2,5", "2,5",
       3, {}, false, {2, 2.5}, 2.5},
      {"real: exponent mark first is refused", Mode::Real, None, std::nullopt, -1, {}, "e5", "5", 1,
       {BeepStd}, false, {5}, 5},
      {"real: a second sign is refused", Mode::Real, None, std::nullopt, -1, {}, "--1", "-1", 2,
       {BeepStd}, false, {0, -1}, -1},
      {"real: a space is refused", Mode::Real, None, std::nullopt, -1, {}, "1 ", "1", 1, {BeepStd},
       false, {1}, 1},
      {"real: a pasted text with one bad character keeps the former value", Mode::Real, None, 2.0, -1,
       QStringLiteral("3a4"), "", "34", 1, {BeepStd}, false, {}, 2},
      {"real: range message in scientific form", Mode::Real, Limits{{}, {}, -1.5, {}}, std::nullopt,
       -1, {}, "-2", "-2", 2,
       {"message:The value (-2.000000e+0) is less than the minimum allowed (-1.500000e+0)@std",
        BeepRed},
       true, {0}, 0},
      {"real: a minimum armed in integer form tests against the real minimum", Mode::Real,
       Limits{7, {}, {}, {}}, std::nullopt, -1, {}, "-1", "-1", 2,
       {"message:The value (-1.000000e+0) is less than the minimum allowed (0.000000e+0)@std",
        BeepRed},
       true, {0}, 0},
      {"real: SetValue does not count as reported", Mode::Real, None, 5.0, -1, {}, "\x01" "5", "5", 1,
       {}, false, {5}, 5},
  };

  for (const Edit& e : edits) {
    SCOPED_TRACE(e.name);
    JournalPlatform platform;
    // Must come before SetLangage, which takes the message templates from the current language.
    RovezBasic::Langage = e.langage;
    CEditNum field;
    field.SetLangage();
    // Lets the journal read the field's colour for each entry; without it every entry ends in
    // "none".
    platform.journal.field = &field;
    field.show();

    // SetValue shows the start with no check and no event; a missing start uses 0 in the chosen
    // mode.
    if (e.mode == Mode::Real)
      field.SetValue(e.start.value_or(0.0));
    else
      field.SetValue(static_cast<std::int32_t>(e.start.value_or(0)));
    // Cleared before any limit is armed and before the journal is emptied and events connected, so
    // this change leaves no trace in the results.
    if (!e.start) field.EF()->setText(QString());
    if (e.limits.iMin) field.SetMinValue(*e.limits.iMin);
    if (e.limits.iMax) field.SetMaxValue(*e.limits.iMax);
    if (e.limits.dMin) field.SetMinValue(*e.limits.dMin);
    if (e.limits.dMax) field.SetMaxValue(*e.limits.dMax);
    // A caret of -1 means the end of the text left by setup.
    field.EF()->setCursorPosition(e.caret < 0 ? int(field.EF()->text().size()) : e.caret);

    std::vector<double> events;
    // Connected only now so that writes made during setup never count as events.
    QObject::connect(&field, &CEditNum::ValueChanged, [&](double v) { events.push_back(v); });
    platform.journal.entries.clear();

    // An owner write goes through the same check as typing: with "1x" and minimum 5, the value 1
    // fails the range before the letter is examined, so the text stays "1x".
    if (e.write) field.EF()->setText(*e.write);
    type(field.EF(), e.keys);

    EXPECT_EQ(field.EF()->text(), e.text);
    if (e.finalCaret >= 0) {
      EXPECT_EQ(field.EF()->cursorPosition(), e.finalCaret);
    }
    EXPECT_EQ(platform.journal.entries, e.log);
    EXPECT_EQ(field.textColour(), e.red ? 0xFF0000u : controls::standardTextColour());
    EXPECT_EQ(events, e.events);
    EXPECT_DOUBLE_EQ(field.GetValue(), e.value);
  }
}

// Language 1 gives French templates and language 7 brings none, so the second SetLangage keeps
// French; setting 0 afterwards changes nothing, since templates are read only at SetLangage.
TEST_F(CEditNumEdits, OtherLanguagesKeepTheTemplatesAlreadySet) {
  JournalPlatform platform;
  RovezBasic::Langage = 1;
  CEditNum field;
  field.SetLangage();
  RovezBasic::Langage = 7;
  field.SetLangage();
  RovezBasic::Langage = 0;
  field.SetMinValue(std::int32_t{2});
  field.EF()->setText("1");
  ASSERT_FALSE(platform.journal.entries.isEmpty());
  EXPECT_TRUE(platform.journal.entries.first().startsWith("message:La valeur (1)"));
}

// Event_Open disarms the limits 5 and 6, so 100 passes without a message, and it puts the format
// back to "-###.0##".
TEST_F(CEditNumEdits, OpeningDisarmsLimitsAndResetsTheFormat) {
  JournalPlatform platform;
  CEditNum field;
  field.SetMinValue(std::int32_t{5});
  field.SetMaxValue(std::int32_t{6});
  field.AFormat = "+##.00000";
  field.Event_Open();
  EXPECT_EQ(field.AFormat, "-###.0##");
  field.EF()->setText("100");
  EXPECT_TRUE(platform.journal.entries.isEmpty());
  EXPECT_DOUBLE_EQ(field.GetValue(), 100);
}

// The double SetValue shows -5 through AFormat "+##.00000" as "-5.00000" without a message or
// event, though it is below the armed minimum 0. The int32 SetValue then switches the field to
// integer mode.
TEST_F(CEditNumEdits, SetValueShowsWithoutCheckOrEventAndSwitchesMode) {
  JournalPlatform platform;
  CEditNum field;
  platform.journal.field = &field;
  std::vector<double> events;
  QObject::connect(&field, &CEditNum::ValueChanged, [&](double v) { events.push_back(v); });
  field.AFormat = "+##.00000";
  field.SetMinValue(0.0);
  field.SetValue(-5.0);
  EXPECT_EQ(field.EF()->text(), "-5.00000");
  EXPECT_DOUBLE_EQ(field.GetValue(), -5.0);
  field.SetValue(std::int32_t{12});
  EXPECT_EQ(field.EF()->text(), "12");
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(platform.journal.entries.isEmpty());
  // Integer mode now: a point typed is refused.
  field.EF()->setCursorPosition(2);
  QTest::keyClicks(field.EF(), ".");
  EXPECT_EQ(field.EF()->text(), "12");
  EXPECT_EQ(platform.journal.entries, QStringList{"beep@std"});
}

// SetValue does not check, so it neither sets nor clears red; only the checked write of 4 restores
// the standard colour.
TEST_F(CEditNumEdits, RedStaysAfterSetValueUntilTheNextCheckedChange) {
  JournalPlatform platform;
  CEditNum field;
  field.SetValue(std::int32_t{5});
  field.SetMinValue(std::int32_t{2});
  field.EF()->setText("1");
  EXPECT_EQ(field.textColour(), 0xFF0000u);
  field.SetValue(std::int32_t{3});
  EXPECT_EQ(field.textColour(), 0xFF0000u);
  field.EF()->setText("4");
  EXPECT_EQ(field.textColour(), controls::standardTextColour());
}

// The handler writes "4" while reporting 3, and that write is reported at once inside it. The
// outer write of "4" then matches the last report and emits nothing, so each value is reported
// once.
TEST_F(CEditNumEdits, AnOwnerThatWritesTheTextFromItsHandlerIsComparedWithTheLastReport) {
  JournalPlatform platform;
  CEditNum field;
  std::vector<double> events;
  QObject::connect(&field, &CEditNum::ValueChanged, [&](double v) {
    events.push_back(v);
    if (v == 3) field.EF()->setText("4");  // nested change, reported inside
  });
  field.EF()->setText("3");
  field.EF()->setText("4");  // already reported by the nested change
  EXPECT_EQ(events, (std::vector<double>{3, 4}));
}
