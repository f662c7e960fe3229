#include "text/Format.h"

#include "text/NumberForm.h"

#include <algorithm>

namespace text {

FormatPattern CompilePattern(std::string_view pattern) {
  FormatPattern p;
  enum class Stage { Before, Digits, After } stage = Stage::Before;
  bool sawSign = false;
  bool sawPoint = false;
  for (const char c : pattern) {
    if (c == '"') continue;
    if ((c == '+' || c == '-') && !sawSign) {
      sawSign = true;
      p.plus = c == '+';
      if (stage == Stage::Digits) stage = Stage::After;
      p.signBefore = stage == Stage::Before;
      p.signOffset = p.signBefore ? p.before.size() : p.after.size();
      continue;
    }
    if (stage != Stage::After && (c == '0' || c == '#' || (c == '.' && !sawPoint))) {
      stage = Stage::Digits;
      p.hasDigits = true;
      if (c == '.') {
        sawPoint = true;
      } else if (!sawPoint) {
        if (c == '0') ++p.minInt;
      } else {
        ++p.maxDec;
        if (c == '0') ++p.minDec;
      }
      continue;
    }
    if (stage == Stage::Digits && (c == 'e' || c == 'E')) {
      p.scientific = true;
      p.exponentLetter = c;
      stage = Stage::After;
      continue;
    }
    if (stage == Stage::Digits) stage = Stage::After;
    (stage == Stage::Before ? p.before : p.after) += c;
  }
  if (!sawSign) p.signOffset = p.before.size();  // the minus goes right before the digits

  // Longest number part: the digits std::to_chars may write, plus one for a tie's extra digit.
  std::size_t number = kShortestRoom;  // Str's form, "inf", "nan"
  if (p.hasDigits && p.scientific) {
    number = std::max<std::size_t>(number, 1 + 1 + static_cast<std::size_t>(p.maxDec) + 1 + 5);
  } else if (p.hasDigits) {
    number = std::max<std::size_t>(number, std::max<std::size_t>(static_cast<std::size_t>(p.minInt), 309) + 1 +
                                               static_cast<std::size_t>(p.maxDec) + 1);
  }
  p.maxLength = p.before.size() + p.after.size() + 1 + number;
  return p;
}

}  // namespace text
