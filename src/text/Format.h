#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Number formatting with picture patterns:
//   "0"  a digit always shown ("00" before the point pads the integer part with zeros)
//   "#"  a digit shown only when significant; before the point an integer part of zero shows
//        nothing ("+#.00" gives "+.04"), after it trailing zeros are dropped
//   "."  the point; the "0"s and "#"s after it fix and bound the decimals; dropped when no
//        decimal is left
//   "+"  the sign always; "-" (or no sign character) a minus only when negative
//   "e"  closing the digits: scientific form, one digit before the point, the exponent with its
//        sign and no leading zeros ("e+0", "e-12")
//   '"'  ignored, so a pattern given in quotes formats as the bare pattern
// Any other character is copied as it stands. The digits are rounded correctly from the exact
// binary value, an exact tie away from zero. A text whose digits are all zero has no minus.
// A pattern with no "0", "#" or "." writes the value as Str does, after the pattern's text.
// Infinities and NaN give "inf", "-inf" (or "+inf" with "+"), "nan".
namespace text {

// Room FormatTo needs for every pattern of ordinary length.
inline constexpr std::size_t kFormatBufferSize = 512;

// A pattern parsed once, for formatting many values.
struct FormatPattern {
  // Literal text: `before` the number and `after` it. The sign goes at `signOffset` in
  // `before` when `signBefore`, else at `signOffset` in `after`.
  std::string before;
  std::string after;
  std::size_t signOffset = 0;
  bool signBefore = true;
  bool plus = false;        // "+": the sign always
  bool hasDigits = false;   // false: no placeholder, the value is written in Str's form
  bool scientific = false;
  char exponentLetter = 'e';
  int minInt = 0;           // "0"s before the point
  int minDec = 0;           // "0"s after the point
  int maxDec = 0;           // "0"s and "#"s after the point
  std::size_t maxLength = 0;  // longest text the pattern can give, for any double
};

FormatPattern CompilePattern(std::string_view pattern);

// Writes the text into `out`, which holds kFormatBufferSize bytes, without allocating, and
// returns its length. A text longer than kFormatBufferSize (only with a pattern of hundreds of
// characters) is cut there; the full length is still returned, so a caller can see it and use
// Format instead.
std::size_t FormatTo(char* out, double value, const FormatPattern& pattern);

std::string Format(double value, const FormatPattern& pattern);
std::string Format(double value, std::string_view pattern);

}  // namespace text
