/*
 * Classifies characters and runs the two acceptance machines. The real machine is table-driven:
 * RealTable rows are states and its columns follow CharClass order. step() changes the state only
 * when the next state is not Refuse, so a refused character leaves the scan where it was.
 */
#include "controls/Acceptance.h"

namespace controls {

CharClass classify(char32_t c) {
  if (c == U'+' || c == U'-') return CharClass::Sign;
  if (c >= U'0' && c <= U'9') return CharClass::Digit;
  if (c == U'.' || c == U',') return CharClass::Separator;
  if (c == U'e' || c == U'E') return CharClass::ExponentMark;
  return CharClass::Other;
}

namespace {

constexpr std::int32_t Refuse = -1;

// Next state for each state (rows) and class (columns: sign, digit, separator, exponent mark).
constexpr std::int32_t RealTable[5][4] = {
    /* 0 */ {1, 1, 2, Refuse},
    /* 1 */ {Refuse, 1, 2, 3},
    /* 2 */ {Refuse, 2, Refuse, 3},
    /* 3 */ {4, 4, Refuse, Refuse},
    /* 4 */ {Refuse, 4, Refuse, Refuse},
};

bool step(std::int32_t& state, std::int32_t next) {
  if (next == Refuse) return false;
  state = next;
  return true;
}

}  // namespace

bool RealExpect(std::int32_t& state, char32_t c) {
  const CharClass k = classify(c);
  // Other has no column and a state outside 0..4 has no row, so both are refused before the table
  // is indexed.
  if (k == CharClass::Other || state < 0 || state > 4) return false;
  // "-1.5e3" runs 0→1 (sign), 1 (digit), 2 (separator), 2 (digit), 3 (exponent mark), 4 (digit).
  return step(state, RealTable[state][static_cast<int>(k)]);
}

bool IntExpect(std::int32_t& state, char32_t c) {
  const CharClass k = classify(c);
  // Only state 0 accepts a sign, so "1-" is refused at the "-".
  if (state == 0 && (k == CharClass::Sign || k == CharClass::Digit)) return step(state, 1);
  if (state == 1 && k == CharClass::Digit) return step(state, 1);
  return false;
}

}  // namespace controls
