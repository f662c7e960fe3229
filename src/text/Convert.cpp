/*
 * Turns doubles into text through WriteShortest, and reads text into doubles by scanning the
 * number's extent by hand and passing it to std::from_chars, which ignores the locale. Val finds
 * the longest numeric prefix and replaces a decimal comma with a point in a copy. Results too
 * large or too small go through outOfRange, which gives an infinity or zero. CDbl is Val.
 */
#include "text/Convert.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "text/Ascii.h"
#include "text/NumberForm.h"

namespace text {
namespace {

// Case-insensitive `word` at `at`, not followed by a letter or digit.
bool wordAt(std::string_view text, std::size_t at, std::string_view word) {
  // Requires at <= text.size(). Only the text side is lowered, so word must be given in lower
  // case.
  if (text.size() - at < word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    if (AsciiLower(text[at + k]) != word[k]) return false;
  }
  const std::size_t next = at + word.size();
  return next == text.size() || !(IsAsciiLetter(text[next]) || IsAsciiDigit(text[next]));
}

// Magnitude that std::from_chars refused as out of range: its decimal order decides between
// an infinity and zero.
double outOfRange(std::string_view number) {
  long long order = 0;  // digits before the point from the first significant one, or -zeros after it
  long long exponent = 0;
  bool significant = false;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!significant && c == '0') {
      // Zeros between the point and the first significant digit lower the order, so "0.00012"
      // gives order -3.
      if (afterPoint) --order;
    } else if (!significant) {
      significant = true;
      if (!afterPoint) ++order;
    } else if (!afterPoint) {
      ++order;
    }
  }
  if (i < number.size()) {
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) negative = number[i++] == '-';
    // The loop stops once the exponent reaches 100000, so a very long exponent cannot overflow,
    // while its size still decides the outcome.
    for (; i < number.size() && exponent < 100000; ++i) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  // Example: "123.4e500" gives order 3 + exponent 500 > 0, so infinity. "0.00012e-400" gives -3 -
  // 400, so 0.
  return significant && order + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

}  // namespace

std::string Str(double value) {
  if (std::isnan(value)) return "nan";
  // NaN and infinities are handled here because WriteShortest gets only the magnitude. -0.0 is not
  // < 0, so it prints with no minus.
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[kShortestRoom + 1];
  std::size_t n = 0;
  if (value < 0) buffer[n++] = '-';
  n += WriteShortest(buffer + n, std::fabs(value));
  return std::string(buffer, n);
}

double Val(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsAsciiSpace(text[i])) ++i;
  bool negative = false;
  // The sign applies to infinity but not to "nan". A lone "-" still returns a positive 0.0 at the
  // digit check.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const double sign = negative ? -1.0 : 1.0;
  if (wordAt(text, i, "infinity") || wordAt(text, i, "inf")) return sign * std::numeric_limits<double>::infinity();
  if (wordAt(text, i, "nan")) return std::numeric_limits<double>::quiet_NaN();

  // Mantissa: digits, an optional point ("." or ","), digits; at least one digit in all.
  const std::size_t start = i;
  std::size_t digits = 0;
  std::size_t comma = std::string_view::npos;
  while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++digits;
  if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
    // The comma's offset is taken relative to start so it can be patched in the copy.
    if (text[i] == ',') comma = i - start;
    ++i;
    while (i < text.size() && IsAsciiDigit(text[i])) ++i, ++digits;
  }
  // Text with no digits, such as "." or "abc", reads as 0.
  if (digits == 0) return 0.0;
  // Exponent, only when digits follow the letter ("1e" reads as 1).
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
    if (k < text.size() && IsAsciiDigit(text[k])) {
      while (k < text.size() && IsAsciiDigit(text[k])) ++k;
      // For "1e" or "1e+", i stays on the letter and only "1" is parsed.
      i = k;
    }
  }

  std::string_view number = text.substr(start, i - start);
  std::string copy;
  if (comma != std::string_view::npos) {
    // The copy is made only when a comma was seen, because from_chars accepts only '.'.
    copy.assign(number);
    copy[comma] = '.';
    number = copy;
  }
  double magnitude = 0.0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  // On out of range, from_chars leaves magnitude unchanged, so the value comes from the decimal
  // order instead.
  if (result.ec == std::errc::result_out_of_range) magnitude = outOfRange(number);
  return sign * magnitude;
}

double CDbl(std::string_view text) { return Val(text); }

}  // namespace text
