// Format's digits against the C library's correctly rounded printf, on many values.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "text/Convert.h"
#include "text/Format.h"

namespace {

// printf's "%+.5e" in the program's exponent form ("e+01" -> "e+1").
std::string printfScientific(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%+.5e", v);
  std::string s(buffer);
  const std::size_t e = s.find('e');
  std::size_t digits = e + 2;
  while (digits + 1 < s.size() && s[digits] == '0') ++digits;
  return s.substr(0, e + 2) + s.substr(digits);
}

int tiesSeen = 0;

// printf's "%.5f", except that an exact tie goes away from zero as Format rounds it.
std::string printfFixed(double v) {
  char exact[512];
  std::snprintf(exact, sizeof exact, "%.60f", v);  // every digit of a value from 1 up
  std::string s(exact);
  const std::size_t point = s.find('.');
  const std::string rest = s.substr(point + 6);
  if (rest.find_first_not_of('0', 1) != std::string::npos || rest[0] != '5') {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.5f", v);
    return buffer;
  }
  ++tiesSeen;
  s.resize(point + 6);  // the tie: truncate and step the last digit up
  std::size_t i = s.size();
  while (i-- > 0) {
    if (s[i] == '.') continue;
    if (s[i] < '0' || s[i] > '9') {
      s.insert(i + 1, "1");
      return s;
    }
    if (s[i] != '9') {
      ++s[i];
      return s;
    }
    s[i] = '0';
  }
  return "1" + s;
}

double randomFinite(std::mt19937_64& generator) {
  for (;;) {
    const double v = std::bit_cast<double>(generator());
    if (std::isfinite(v)) return v;
  }
}

TEST(FormatRounding, ScientificDigitsMatchPrintfOnRandomDoubles) {
  std::mt19937_64 generator(20261214);
  const text::FormatPattern pattern = text::CompilePattern("+#.00000e");
  char buffer[text::kFormatBufferSize];
  int mismatches = 0;
  for (int i = 0; i < 200000 && mismatches < 5; ++i) {
    const double v = randomFinite(generator);
    const std::string ours(buffer, text::FormatTo(buffer, v, pattern));
    const std::string theirs = printfScientific(v);
    if (ours != theirs) {
      ++mismatches;
      ADD_FAILURE() << std::hexfloat << v << ": " << ours << " vs " << theirs;
    }
  }
}

TEST(FormatRounding, FixedDigitsMatchPrintfForValuesFromOneWithTiesAwayFromZero) {
  std::mt19937_64 generator(7);
  std::uniform_real_distribution<double> exponent(0.0, 15.0);
  int mismatches = 0;
  for (int i = 0; i < 100000 && mismatches < 5; ++i) {
    double v = std::pow(10.0, exponent(generator));
    if (i % 2 == 1) v = -v;
    const std::string expected = printfFixed(v);
    const std::string ours = text::Format(v, "###.00000");
    if (ours != expected) {
      ++mismatches;
      ADD_FAILURE() << std::hexfloat << v << ": " << ours << " vs " << expected;
    }
  }
  EXPECT_GT(tiesSeen, 10);  // large values have few fraction bits: exact ties do occur
}

// Scientific form with `decimals` decimals, from every digit of the value: with the exact digits,
// rounding half away from zero is "round up when the next digit is 5 or more".
std::string exactScientific(double v, int decimals) {
  char exact[128];
  std::snprintf(exact, sizeof exact, "%.60e", std::fabs(v));
  const std::string s(exact);
  std::string digits = s.substr(0, 1) + s.substr(2, 60);
  int exponent = std::atoi(s.c_str() + s.find('e') + 1);
  const bool up = digits[decimals + 1] >= '5';
  digits.resize(decimals + 1);
  if (up) {
    int i = decimals;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(0, "1");
      digits.pop_back();
      ++exponent;
    }
  }
  std::string out = v < 0 ? "-" : "+";
  out += digits[0];
  if (decimals > 0) out += "." + digits.substr(1);
  out += exponent < 0 ? "e-" : "e+";
  out += std::to_string(std::abs(exponent));
  return out;
}

TEST(FormatRounding, ScientificTiesRoundAwayFromZero) {
  // odd * 2^k: values whose decimal digits end early, so that many are exact ties.
  std::mt19937_64 generator(5);
  std::uniform_int_distribution<std::int64_t> odd(0, 1 << 20);
  std::uniform_int_distribution<int> power(-20, 12);
  int mismatches = 0;
  for (int decimals : {0, 1, 2, 5}) {
    const std::string pattern = "+0." + std::string(decimals, '0') + "e";
    const text::FormatPattern compiled = text::CompilePattern(pattern);
    for (int i = 0; i < 50000 && mismatches < 5; ++i) {
      double v = std::ldexp(static_cast<double>(2 * odd(generator) + 1), power(generator));
      if (i % 2 == 1) v = -v;
      const std::string expected = exactScientific(v, decimals);
      const std::string ours = text::Format(v, compiled);
      if (ours != expected) {
        ++mismatches;
        ADD_FAILURE() << pattern << " " << std::hexfloat << v << ": " << ours << " vs " << expected;
      }
    }
  }
}

TEST(FormatRounding, StrReadsBackExactly) {
  std::mt19937_64 generator(99);
  for (int i = 0; i < 100000; ++i) {
    const double v = randomFinite(generator);
    const std::string s = text::Str(v);
    ASSERT_EQ(text::Val(s), v) << s;
    ASSERT_EQ(text::CDbl(s), v) << s;
  }
}

}  // namespace
