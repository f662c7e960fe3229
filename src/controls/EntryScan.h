#pragma once
#include <QString>

#include <cstdint>

// The whole-text check of the numeric field: the text is run through the mode's acceptance
// machine from its first character, and after every accepted character the value of the whole
// text is tested against the armed limits.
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

}  // namespace controls
