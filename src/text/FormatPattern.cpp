#include "text/Format.h"

#include "text/NumberForm.h"

#include <algorithm>

namespace text {

FormatPattern CompilePattern(std::string_view pattern) {
  FormatPattern p;
  enum class Stage { Before, Digits, After } stage = Stage::Before;
  bool sawSign = false;
  bool sawPoint = false;
  // A character copied as it stands, outside the digits. A pattern may be as long as any text,
  // so such characters are copied a run at a time, not one by one.
  auto copied = [&](char c) {
    if (c == '"' || ((c == '+' || c == '-') && !sawSign)) return false;
    return stage == Stage::After || (c != '0' && c != '#' && c != '.');
  };
  for (std::size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == '"') {
      ++i;
      continue;
    }
    if ((c == '+' || c == '-') && !sawSign) {
      sawSign = true;
      p.plus = c == '+';
      if (stage == Stage::Digits) stage = Stage::After;
      p.signBefore = stage == Stage::Before;
      p.signOffset = p.signBefore ? p.before.size() : p.after.size();
      ++i;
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
      ++i;
      continue;
    }
    if (stage == Stage::Digits && (c == 'e' || c == 'E')) {
      p.scientific = true;
      p.exponentLetter = c;
      stage = Stage::After;
      ++i;
      continue;
    }
    if (stage == Stage::Digits) stage = Stage::After;
    std::size_t end = i + 1;
    while (end < pattern.size() && copied(pattern[end])) ++end;
    (stage == Stage::Before ? p.before : p.after).append(pattern.substr(i, end - i));
    i = end;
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
