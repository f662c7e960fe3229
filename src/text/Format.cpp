#include "text/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "text/NumberForm.h"

namespace text {
namespace {

std::size_t exponentIndex(const char* d, std::size_t n) {
  while (n > 0 && d[n - 1] != 'e') --n;
  return n - 1;
}

// The exponent std::to_chars wrote after 'e' ("+05", "-123").
int exponentValue(const char* d, std::size_t n) {
  std::size_t i = exponentIndex(d, n) + 1;
  const bool negative = d[i] == '-';
  int value = 0;
  for (++i; i < n; ++i) value = value * 10 + (d[i] - '0');
  return negative ? -value : value;
}

// std::to_chars rounds an exact tie to even; the program rounds it away from zero. The digits
// one place further are exact for a tie and end in 5: drop it and step the kept digit up when
// to_chars went down (an even kept digit, so no carry).
std::size_t roundTieAway(char* d, char* end, double magnitude, std::chars_format form, int decimals) {
  const std::size_t n = static_cast<std::size_t>(std::to_chars(d, end, magnitude, form, decimals + 1).ptr - d);
  const std::size_t five = (form == std::chars_format::scientific ? exponentIndex(d, n) : n) - 1;
  std::size_t kept = five - 1;
  if (d[kept] == '.') --kept;
  if ((d[kept] - '0') % 2 == 1) {
    return static_cast<std::size_t>(std::to_chars(d, end, magnitude, form, decimals).ptr - d);
  }
  ++d[kept];
  std::memmove(d + kept + 1, d + five + 1, n - five - 1);
  return n - (five - kept);
}

// Drops trailing zeros of the decimals that "#" allows to go, and the point with the last one.
// `decimalsEnd` is where the decimals end in `d`; returns the new end.
std::size_t trimDecimals(const char* d, std::size_t decimalsEnd, const FormatPattern& p) {
  int decimals = p.maxDec;
  while (decimals > p.minDec && d[decimalsEnd - 1] == '0') --decimalsEnd, --decimals;
  if (decimals == 0 && p.maxDec > 0) --decimalsEnd;
  return decimalsEnd;
}

std::size_t writeScientific(char* d, char* end, double magnitude, const FormatPattern& p) {
  std::size_t n = static_cast<std::size_t>(
      std::to_chars(d, end, magnitude, std::chars_format::scientific, p.maxDec).ptr - d);
  const int exponent = exponentValue(d, n);
  if (IsDecimalTie(magnitude, p.maxDec - exponent)) {
    n = roundTieAway(d, end, magnitude, std::chars_format::scientific, p.maxDec);
  }
  const std::size_t e = exponentIndex(d, n);
  const std::size_t mantissaEnd = trimDecimals(d, e, p);
  if (mantissaEnd != e) {
    std::memmove(d + mantissaEnd, d + e, n - e);
    n -= e - mantissaEnd;
  }
  return TidyExponent(d, n, p.exponentLetter);
}

std::size_t writeFixed(char* d, char* end, double magnitude, const FormatPattern& p) {
  std::size_t n =
      static_cast<std::size_t>(std::to_chars(d, end, magnitude, std::chars_format::fixed, p.maxDec).ptr - d);
  if (IsDecimalTie(magnitude, p.maxDec)) n = roundTieAway(d, end, magnitude, std::chars_format::fixed, p.maxDec);
  const std::size_t integerDigits = p.maxDec > 0 ? n - static_cast<std::size_t>(p.maxDec) - 1 : n;
  n = trimDecimals(d, n, p);
  if (integerDigits == 1 && d[0] == '0' && p.minInt == 0) {
    if (n > 1) {  // an integer part of zero shows nothing, unless nothing else would show
      std::memmove(d, d + 1, n - 1);
      --n;
    }
  } else if (integerDigits < static_cast<std::size_t>(p.minInt)) {
    const std::size_t pad = static_cast<std::size_t>(p.minInt) - integerDigits;
    std::memmove(d + pad, d, n);
    std::memset(d, '0', pad);
    n += pad;
  }
  return n;
}

bool allZero(const char* d, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    if (d[i] >= '1' && d[i] <= '9') return false;
    if (d[i] == 'e' || d[i] == 'E') break;
  }
  return true;
}

// `out` holds p.maxLength bytes.
std::size_t writeFormatted(char* out, double value, const FormatPattern& p) {
  const bool nan = std::isnan(value);
  bool negative = !nan && value < 0;
  char* w = out;
  auto put = [&w](std::string_view s) {
    std::memcpy(w, s.data(), s.size());
    w += s.size();
  };
  const std::string_view before = p.before;
  const std::string_view after = p.after;

  char* signAt = nullptr;  // reserved place of the sign before the number
  if (p.signBefore) {
    put(before.substr(0, p.signOffset));
    if (negative || (p.plus && !nan)) signAt = w++;
    put(before.substr(p.signOffset));
  } else {
    put(before);
  }

  char* const number = w;
  std::size_t length;
  if (nan) {
    std::memcpy(number, "nan", 3);
    length = 3;
  } else if (std::isinf(value)) {
    std::memcpy(number, "inf", 3);
    length = 3;
  } else {
    char* const end = out + p.maxLength - after.size() - 1;
    const double magnitude = std::fabs(value);
    if (!p.hasDigits) {
      length = WriteShortest(number, magnitude);
    } else if (p.scientific) {
      length = writeScientific(number, end, magnitude, p);
    } else {
      length = writeFixed(number, end, magnitude, p);
    }
    if (negative && allZero(number, length)) negative = false;
  }
  w = number + length;

  const char sign = negative ? '-' : (p.plus && !nan ? '+' : '\0');
  if (signAt != nullptr) {
    if (sign != '\0') {
      *signAt = sign;
    } else {  // a negative value that rounded to zero: no minus
      std::memmove(signAt, signAt + 1, static_cast<std::size_t>(w - signAt - 1));
      --w;
    }
  }
  if (p.signBefore) {
    put(after);
  } else {
    put(after.substr(0, p.signOffset));
    if (sign != '\0') *w++ = sign;
    put(after.substr(p.signOffset));
  }
  return static_cast<std::size_t>(w - out);
}

}  // namespace

std::size_t FormatTo(char* out, double value, const FormatPattern& pattern) {
  if (pattern.maxLength <= kFormatBufferSize) return writeFormatted(out, value, pattern);
  const std::string text = Format(value, pattern);
  std::memcpy(out, text.data(), std::min(text.size(), kFormatBufferSize));
  return text.size();
}

std::string Format(double value, const FormatPattern& pattern) {
  if (pattern.maxLength <= kFormatBufferSize) {
    char buffer[kFormatBufferSize];
    return std::string(buffer, writeFormatted(buffer, value, pattern));
  }
  std::string text(pattern.maxLength, '\0');
  text.resize(writeFormatted(text.data(), value, pattern));
  return text;
}

std::string Format(double value, std::string_view pattern) { return Format(value, CompilePattern(pattern)); }

}  // namespace text
