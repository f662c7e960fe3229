#include "text/NumberForm.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace text {

std::size_t TidyExponent(char* digits, std::size_t length, char letter) {
  std::size_t e = length;
  while (e > 0 && digits[e - 1] != 'e') --e;
  if (e == 0) return length;
  std::size_t at = e - 1;  // position of 'e'
  std::size_t k = e;
  char sign = '+';
  if (k < length && (digits[k] == '+' || digits[k] == '-')) sign = digits[k++];
  while (k + 1 < length && digits[k] == '0') ++k;  // keep at least one digit
  std::size_t out = at;
  digits[out++] = letter;
  digits[out++] = sign;
  while (k < length) digits[out++] = digits[k++];
  return out;
}

std::size_t WriteShortest(char* out, double magnitude) {
  char* const end = out + kShortestRoom;
  // Every double from 2^52 up is integral: all of them, up to the largest, as their exact digits.
  if (magnitude == std::floor(magnitude)) {
    return static_cast<std::size_t>(std::to_chars(out, end, magnitude, std::chars_format::fixed, 0).ptr - out);
  }
  const std::size_t n = static_cast<std::size_t>(std::to_chars(out, end, magnitude).ptr - out);
  return TidyExponent(out, n, 'e');
}

bool IsDecimalTie(double magnitude, int decimals) {
  if (!(magnitude > 0) || std::isinf(magnitude)) return false;
  // magnitude = odd * 2^exp2
  const auto bits = std::bit_cast<std::uint64_t>(magnitude);
  const int field = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exp2 = -1074;
  if (field != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exp2 = field - 1075;
  }
  const int zeros = std::countr_zero(mantissa);
  mantissa >>= zeros;
  exp2 += zeros;
  // A tie when 2 * magnitude * 10^decimals is an odd integer.
  if (decimals >= 0) return exp2 == -(decimals + 1);
  const int q = -decimals;  // 2 * odd * 2^exp2 / (2^q * 5^q)
  if (exp2 != q - 1 || q > 22) return false;
  std::uint64_t five = 1;
  for (int i = 0; i < q; ++i) five *= 5;
  return mantissa % five == 0;
}

}  // namespace text
