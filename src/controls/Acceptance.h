#pragma once
#include <cstdint>

// The two acceptance machines of the numeric field. A scan feeds the text to one of them
// character by character from state 0; a refusal leaves the state as it was.
namespace controls {

enum class CharClass { Sign, Digit, Separator, ExponentMark, Other };

// "+" "-" sign; "0".."9" digit (no other script's digits); "." "," separator; "e" "E" exponent mark.
CharClass classify(char32_t c);

// Real numbers. States: 0 start, 1 sign or mantissa digits, 2 after the separator,
// 3 after the exponent mark, 4 in the exponent.
bool RealExpect(std::int32_t& state, char32_t c);

// Integers: an optional sign, then digits. States 0 and 1; any other state refuses everything.
bool IntExpect(std::int32_t& state, char32_t c);

}  // namespace controls
