#pragma once
#include <QString>

#include <cstdint>

// The numeric field's logic. The whole-text check: the text is run through the mode's
// acceptance machine from its first character, and after every accepted character the value
// of the whole text is tested against the armed limits. Then the message of a value out of
// range, and the arrows' steps, held in the limits.
namespace controls {

enum class EntryMode : std::int32_t { Integer = 0, Real = 2 };

struct EntryLimits {
  bool hasMin = false;
  bool hasMax = false;
  std::int32_t iMin = 0, iMax = 0;  // compared in integer mode
  double dMin = 0.0, dMax = 0.0;    // compared in real mode
};

struct ScanResult {
  enum class Outcome { Accepted, Refused, BelowMinimum, AboveMaximum };
  Outcome outcome = Outcome::Accepted;
  qsizetype at = 0;      // Refused: where the refused character stands (UTF-16 units)
  qsizetype length = 0;  // Refused: its length in UTF-16 units (2 for a surrogate pair)
  QString value;         // Below/AboveMaximum: the text's value and the limit, as the
  QString limit;         // range message writes them
};

// The scan stops at the first refused character or at the first range failure, which comes at
// the first accepted character since the whole text's value does not change during a scan.
ScanResult scanEntry(const QString& text, EntryMode mode, const EntryLimits& limits);

// The value a text stands for: CDbl in real mode, Val in integer mode (not rounded).
double entryValue(const QString& text, EntryMode mode);

// The text without the refused character.
QString withoutRefused(const QString& text, const ScanResult& refused);

// The range messages: one template per limit and language, cut at its comma to take the
// value and the limit.
struct RangeTemplates {
  QString below;  // StrMin
  QString above;  // StrMax
};

// The templates for a language; false (and nothing written) for an index outside the languages.
bool rangeTemplatesFor(std::int32_t langage, RangeTemplates& out);

// Text before the comma, the value, text after the comma, the limit and ")".
QString rangeMessage(const QString& templ, const QString& value, const QString& limit);

// One click of the arrows: the value of the text shown plus or minus the step (direction +1
// or -1), held at the maximum and then at the minimum (so a minimum above the maximum wins).
// The integer sum is taken in 64 bits and saturates to the Int32 range: it never overflows.
std::int32_t stepInteger(const QString& shown, std::int32_t step, int direction,
                         const EntryLimits& limits);
double stepReal(const QString& shown, double step, int direction, const EntryLimits& limits);

}  // namespace controls
