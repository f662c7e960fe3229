/*
 * Checks, converts and steps the numeric field's text. scanEntry walks the text one code point at
 * a time, joining surrogate pairs. It feeds each code point to RealExpect or IntExpect with a
 * state those calls share. On the first accepted character it runs rangeFails once on the whole
 * text. A refusal's position feeds withoutRefused, and a range failure's value and limit strings
 * feed rangeMessage, with templates from rangeTemplatesFor.
 */
#include "controls/EntryScan.h"

#include "controls/Acceptance.h"
#include "text/Convert.h"
#include "text/Format.h"
#include "text/Rounding.h"
#include "ui/Translated.h"

namespace controls {

namespace {

// The range messages, cut at their comma to take the value and the limit.
constexpr lang::Translated kBelowMinimum{u"The value (,) is less than the minimum allowed (",
                                         u"La valeur (,) est inférieure au minimum permis (",
                                         u"Der Wert (,) ist kleiner als die minimal zulässige ("};
constexpr lang::Translated kAboveMaximum{u"The value (,) is greater than the maximum allowed (",
                                         u"La valeur (,) est supérieure au maximum permis (",
                                         u"Der Wert (,) ist größer als die maximal erlaubte ("};

QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Range test on the whole text. Integer mode compares the Int32 of the value, real mode the
// value itself; the message shows them with Str or with "-#.000000e".
bool rangeFails(const QString& text, EntryMode mode, const EntryLimits& limits, ScanResult& out) {
  // With no limit armed, the text is not converted at all.
  if (!limits.hasMin && !limits.hasMax) return false;
  const std::string utf8 = text.toStdString();
  if (mode == EntryMode::Integer) {
    // Integer mode converts with Val and then toInt32, so a fractional text is compared by its
    // Int32.
    const std::int32_t v = text::toInt32(text::Val(utf8));
    const auto fail = [&](ScanResult::Outcome o, std::int32_t limit) {
      out.outcome = o;
      out.value = fromStd(text::Str(v));
      out.limit = fromStd(text::Str(limit));
      return true;
    };
    // The minimum is tested first, so a value failing both (minimum above maximum) reports
    // BelowMinimum.
    if (limits.hasMin && v < limits.iMin) return fail(ScanResult::Outcome::BelowMinimum, limits.iMin);
    if (limits.hasMax && v > limits.iMax) return fail(ScanResult::Outcome::AboveMaximum, limits.iMax);
    return false;
  }
  const double v = text::CDbl(utf8);
  const auto fail = [&](ScanResult::Outcome o, double limit) {
    out.outcome = o;
    out.value = fromStd(text::Format(v, "-#.000000e"));
    out.limit = fromStd(text::Format(limit, "-#.000000e"));
    return true;
  };
  if (limits.hasMin && v < limits.dMin) return fail(ScanResult::Outcome::BelowMinimum, limits.dMin);
  if (limits.hasMax && v > limits.dMax) return fail(ScanResult::Outcome::AboveMaximum, limits.dMax);
  return false;
}

}  // namespace

ScanResult scanEntry(const QString& text, EntryMode mode, const EntryLimits& limits) {
  ScanResult result;
  // The state is carried from one Expect call to the next, starting at 0 for each scan.
  std::int32_t state = 0;
  bool rangeTested = false;
  for (qsizetype i = 0; i < text.size();) {
    char32_t c = text.at(i).unicode();
    qsizetype length = 1;
    // A lone surrogate goes to the Expect function as its own UTF-16 unit.
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
      length = 2;
    }
    const bool accepted = mode == EntryMode::Real ? RealExpect(state, c) : IntExpect(state, c);
    if (!accepted) {
      result.outcome = ScanResult::Outcome::Refused;
      // Kept in UTF-16 units so withoutRefused can cut the character out: if the "a" of "12a4" is
      // refused at 2 with length 1, "124" remains.
      result.at = i;
      result.length = length;
      return result;
    }
    // The text is the same at every step of a scan, so one test decides for all of them.
    if (!rangeTested) {
      rangeTested = true;
      if (rangeFails(text, mode, limits, result)) return result;
    }
    i += length;
  }
  // Empty text skips the loop and is Accepted with no range test, even with limits armed.
  return result;
}

double entryValue(const QString& text, EntryMode mode) {
  const std::string utf8 = text.toStdString();
  return mode == EntryMode::Real ? text::CDbl(utf8) : text::Val(utf8);
}

QString withoutRefused(const QString& text, const ScanResult& refused) {
  QString rest = text;
  rest.remove(refused.at, refused.length);
  return rest;
}

bool rangeTemplatesFor(std::int32_t langage, RangeTemplates& out) {
  const std::optional<lang::Language> language = lang::LanguageOf(langage);
  if (!language) return false;
  out.below = kBelowMinimum.in(*language);
  out.above = kAboveMaximum.in(*language);
  return true;
}

QString rangeMessage(const QString& templ, const QString& value, const QString& limit) {
  // Example: the English minimum template with value "5" and limit "10" gives "The value (5) is
  // less than the minimum allowed (10)".
  return templ.section(QLatin1Char(','), 0, 0) + value + templ.section(QLatin1Char(','), 1, 1) +
         limit + QLatin1Char(')');
}

std::int32_t stepInteger(const QString& shown, std::int32_t step, int direction,
                         const EntryLimits& limits) {
  std::int64_t n = text::toInt32(text::Val(shown.toStdString()));
  // Example: shown "8", step 5, direction +1 and iMax 10 give 13, held at 10.
  n += direction < 0 ? -std::int64_t{step} : std::int64_t{step};
  if (limits.hasMax && n > limits.iMax) n = limits.iMax;
  if (limits.hasMin && n < limits.iMin) n = limits.iMin;
  return text::toInt32(static_cast<double>(n));  // exact: |n| < 2^33
}

double stepReal(const QString& shown, double step, int direction, const EntryLimits& limits) {
  double d = text::CDbl(shown.toStdString());
  d = direction < 0 ? d - step : d + step;
  if (limits.hasMax && d > limits.dMax) d = limits.dMax;
  if (limits.hasMin && d < limits.dMin) d = limits.dMin;
  return d;
}

}  // namespace controls
