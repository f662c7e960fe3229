/*
 * Tests text::Str and text::Val/CDbl against fixed tables. Str must print integral values as all
 * their digits without an exponent, other values as short forms such as 0.1 or 1e-7, and
 * non-finite values as inf, -inf and nan. Val and CDbl must read the longest leading number and
 * accept a comma as the decimal point.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/Convert.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Both zeros print "0". Literals with no exact double, such as 2^53+1 or 1e23, expect the exact
// digits of the double actually stored.
TEST(Str, Forms) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {5.0, "5"},
      {-5.0, "-5"},
      {10000000.0, "10000000"},  // a number of points: no point, no exponent
      {1e15, "1000000000000000"},
      {9007199254740993.0, "9007199254740992"},
      {12345678901234567.0, "12345678901234568"},
      // Every integral value as its exact digits, without exponent, up to the largest.
      {1e17, "100000000000000000"},
      {-1e17, "-100000000000000000"},
      {18446744073709551616.0, "18446744073709551616"},  // 2^64, past the 64-bit integers
      {123456789012345680000.0, "123456789012345683968"},
      {1e23, "99999999999999991611392"},
      {2.5e-300, "2.5e-300"},
      {0.1, "0.1"},
      {-2.5, "-2.5"},
      {1.0 / 3.0, "0.3333333333333333"},
      {1e-7, "1e-7"},
      {5e-324, "5e-324"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::Str(c.value), c.expected) << c.value;
}

TEST(Str, LargeIntegralValuesShowAllTheirDigitsAndReadBack) {
  const std::string largest = text::Str(std::numeric_limits<double>::max());
  // The largest double has 309 integer digits; only the first and last 20 are checked.
  EXPECT_EQ(largest.size(), 309u);
  EXPECT_EQ(largest.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(largest.substr(289), "50404026184124858368");
  EXPECT_EQ(text::Str(-std::numeric_limits<double>::max()), "-" + largest);
  const std::string big = text::Str(1.5e300);
  EXPECT_EQ(big.size(), 301u);
  EXPECT_EQ(big.find_first_not_of("0123456789"), std::string::npos) << big;
  // Each value must read back exactly from its printed digits.
  for (double v : {1e17, 1.5e300, 6.02214076e23, 9.87654321e150, -4.2e200, std::numeric_limits<double>::max()}) {
    EXPECT_EQ(text::Val(text::Str(v)), v) << v;
  }
}

// A second point or comma, a space or an "x" ends the number. A bare sign, point or exponent mark
// reads 0, and an exponent without digits is ignored, so "1e-" is 1. "inf" may not run on into a
// letter, so "info" reads 0.
TEST(Val, ReadsTheLongestLeadingNumber) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"+.00000", 0.0},
      {".50000", 0.5},
      {"-.25", -0.25},
      {"1,5", 1.5},
      {"-1,25e2", -125.0},
      {"", 0.0},
      {"abc", 0.0},
      {"-", 0.0},
      {"+", 0.0},
      {".", 0.0},
      {"e5", 0.0},
      {"+-1", 0.0},
      {"1e", 1.0},
      {"1e-", 1.0},
      {"1e+3", 1000.0},
      {"+4.00000e-2", 0.04},
      {"+1.00000e+1", 10.0},
      {"2e+0", 2.0},
      {"1e-3", 0.001},
      {"5.", 5.0},
      {"  12abc", 12.0},
      {"\t-3", -3.0},
      {"1 000", 1.0},
      {"1.5.3", 1.5},
      {"1,5,3", 1.5},
      {"0x10", 0.0},
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e-999", 0.0},
      {"4.9406564584124654e-324", 5e-324},
      {"1e99999999999999999999", kInf},
      {"inf", kInf},
      {"+inf", kInf},
      {"-inf", -kInf},
      {"INF", kInf},
      {"-Infinity", -kInf},
      {"inf;", kInf},
      {"info", 0.0},  // a word, not a number
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::Val(c.text), c.expected) << '"' << c.text << '"';
    // CDbl must agree with Val on every case.
    EXPECT_EQ(text::CDbl(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(Val, NotANumber) {
  for (const char* t : {"nan", "NaN", "-nan", " nan"}) {
    EXPECT_TRUE(std::isnan(text::Val(t))) << t;
    EXPECT_TRUE(std::isnan(text::CDbl(t))) << t;
  }
}

// 400 nines overflow to infinity and a 1 after 400 zeros underflows to 0. An exponent can bring a
// tiny mantissa back: 1e-301 times 1e300 is 0.1.
TEST(Val, VeryLongDigitStrings) {
  EXPECT_EQ(text::Val(std::string(400, '9')), kInf);
  EXPECT_EQ(text::Val("0." + std::string(400, '0') + "1"), 0.0);
  EXPECT_EQ(text::Val("0." + std::string(300, '0') + "1e300"), 1e-1);
  EXPECT_EQ(text::Val("1" + std::string(30, '0')), 1e30);
}

TEST(Val, ReadsBackStrOfNonFiniteValues) {
  EXPECT_EQ(text::Val(text::Str(kInf)), kInf);
  EXPECT_EQ(text::Val(text::Str(-kInf)), -kInf);
  EXPECT_TRUE(std::isnan(text::Val(text::Str(std::nan("")))));
}

}  // namespace
