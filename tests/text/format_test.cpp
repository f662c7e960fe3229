#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "text/Convert.h"
#include "text/Format.h"

namespace {

using text::Format;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
  const char* pattern;
  double value;
  const char* expected;
};

void expectAll(const Case* cases, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << "pattern " << c.pattern << " value " << c.value;
  }
}

TEST(Format, PatternsThePreferencesAndFieldsUse) {
  const Case cases[] = {
      // reference length: 5 decimals, no sign for positives, nothing before the point for 0
      {"###.00000", 12.3456789, "12.34568"},
      {"###.00000", -3.5, "-3.50000"},
      {"###.00000", 0.0, ".00000"},
      {"###.00000", 999.999996, "1000.00000"},
      {"###.00000", 123456.7, "123456.70000"},
      // interval fields: sign always, 5 decimals
      {"+##.00000", 0.04, "+.04000"},
      {"+##.00000", -2.0, "-2.00000"},
      {"+##.00000", 10.0, "+10.00000"},
      {"+##.00000", 0.0, "+.00000"},
      {"+##.00000", -0.000004, "+.00000"},  // rounds to zero: no minus
      // numeric field default: 1 to 3 decimals, minus only
      {"-###.0##", 1.5, "1.5"},
      {"-###.0##", 2.0, "2.0"},
      {"-###.0##", 1.23456, "1.235"},
      {"-###.0##", -0.25, "-.25"},
      {"-###.0##", 1234.5678, "1234.568"},
      {"-###.0##", 0.99996, "1.0"},
      {"-###.0##", 0.0, ".0"},
      {"-###.0##", -0.00001, ".0"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, ScientificPatterns) {
  const Case cases[] = {
      // the script's number format, mantissa sizes 5, 2 and 10
      {"+#.00000e", 0.04, "+4.00000e-2"},
      {"+#.00000e", 9.999996, "+1.00000e+1"},  // rounding carries into the exponent
      {"+#.00000e", -123.456, "-1.23456e+2"},
      {"+#.00000e", 0.0, "+0.00000e+0"},
      {"+#.00000e", -0.0, "+0.00000e+0"},
      {"+#.00000e", 1e-300, "+1.00000e-300"},
      {"+#.00000e", 6.02214076e23, "+6.02214e+23"},
      {"+#.00000e", 4.9406564584124654e-324, "+4.94066e-324"},
      {"+#.00000e", 1.7976931348623157e308, "+1.79769e+308"},
      {"+#.00e", 0.04, "+4.00e-2"},
      {"+#.e", 0.04, "+4e-2"},  // a mantissa size of 0: no point
      {"+#.00e", -99.95, "-1.00e+2"},  // -99.9500000000000028 lies above the tie: carry
      {"+#.00e", -99.94999, "-9.99e+1"},
      {"+#.0000000000e", 3.141592653589793, "+3.1415926536e+0"},
      // range messages: minus only, 6 decimals
      {"-#.000000e", 1234.5, "1.234500e+3"},
      {"-#.000000e", -0.001, "-1.000000e-3"},
      {"-#.000000e", 0.0, "0.000000e+0"},
      {"-#.000000e", 9999999.6, "1.000000e+7"},
      // graph read-out and reframing dialog
      {"+0.000000e", 1.0, "+1.000000e+0"},
      {"+0.000000e", -2.5e-7, "-2.500000e-7"},
      {"+0.000000e", 0.0, "+0.000000e+0"},
      {"+0.00000e", 123.456, "+1.23456e+2"},
      {"+0.00000e", -0.5, "-5.00000e-1"},
      {"+0.00000e", 9.999996, "+1.00000e+1"},
      {"+0.00000e", 1e21, "+1.00000e+21"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, GraduationPatterns) {
  const Case cases[] = {
      // the step: leading digit first, power of ten after the "e"; decimals only when significant
      {"0.##########e", 0.001, "1e-3"},
      {"0.##########e", 5.0, "5e+0"},
      {"0.##########e", 0.25, "2.5e-1"},
      {"0.##########e", 2e-5, "2e-5"},
      {"0.##########e", 1e10, "1e+10"},
      {"0.##########e", 0.3, "3e-1"},  // 0.29999999999999998890 at 10 decimals
      {"0.##########e", 0.0, "0e+0"},
      // labels for a span's power of ten p below 0: "+#." and 1 - p zeros
      {"+#.00", 0.04, "+.04"},
      {"+#.00", -0.15, "-.15"},
      {"+#.00", 1.005, "+1.00"},  // 1.00499999999999989342 is below the tie
      {"+#.00", 0.0, "+.00"},
      {"+#.0000", 0.0125, "+.0125"},
      // labels for p of 0 or more: "+", p + 1 "#", ".0"
      {"+#.0", 0.0, "+.0"},
      {"+#.0", 0.05, "+.1"},  // 0.05000000000000000277 is above the tie
      {"+#.0", 0.25, "+.3"},  // an exact tie goes away from zero
      {"+###.0", 250.0, "+250.0"},
      {"+###.0", -1200.0, "-1200.0"},
      // pixel positions: the nearest whole number
      {"####", 2.5, "3"},
      {"####", -2.5, "-3"},
      {"####", 1234.4, "1234"},
      {"####", 123456.5, "123457"},
      {"####", 0.3, "0"},
      {"####", -0.3, "0"},
      {"####", 0.0, "0"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, NonFiniteValuesFollowTheSignRule) {
  const Case cases[] = {
      {"+#.00000e", kInf, "+inf"}, {"+#.00000e", -kInf, "-inf"}, {"+#.00000e", kNaN, "nan"},
      {"-###.0##", kInf, "inf"},   {"-###.0##", -kInf, "-inf"},  {"-###.0##", kNaN, "nan"},
      {"####", kInf, "inf"},       {"x=#.0;", -kInf, "x=-inf;"},  {"", kNaN, "nan"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, ExactTiesRoundAwayFromZero) {
  const Case cases[] = {
      {"#.##", 0.125, ".13"},  {"#.##", 0.375, ".38"},  {"#.##", -0.125, "-.13"},
      {"0.0e", 1250.0, "1.3e+3"}, {"0.0e", 1350.0, "1.4e+3"}, {"0e", 85.0, "9e+1"},
      {"0e", 95.0, "1e+2"},    {"0e", 0.5, "5e-1"},     {"#.0", 0.15, ".1"},  // 0.1499999999999999944
      {"0", 0.5, "1"},         {"0", 1.5, "2"},         {"0", 4503599627370495.5, "4503599627370496"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, OtherPatternCharacters) {
  const Case cases[] = {
      {"\"+#.00000e\"", 0.04, "+4.00000e-2"},  // quotes are ignored
      {"x=#.0", 3.0, "x=3.0"},
      {"#.0 m", 3.0, "3.0 m"},
      {"#.00-", -5.0, "5.00-"},  // the sign where the pattern puts it
      {"#.00-", 5.0, "5.00"},
      {"[+#.0]", 5.0, "[+5.0]"},
      {"0.0E", 1500.0, "1.5E+3"},
      {"00.0", 0.5, "00.5"},
      {"000", 7.0, "007"},
      {"#.##", 3.0, "3"},  // no decimal left: no point
      {"", 3.5, "3.5"},    // no placeholder: Str's form after the pattern's text
      {"", -2.0, "-2"},
      {"+", 1e-7, "+1e-7"},
      {"e#", 4.0, "e4"},   // an "e" before the digits is text
      // text runs end at a quote, at the first sign and, before the digits, at a digit or point
      {"x-y#", 5.0, "xy5"},
      {"x-y#", -5.0, "x-y5"},
      {"a\"b#.0 0.#e-", -1.5, "ab1.5 0.#e-"},
      {"ab+cd#", 7.0, "ab+cd7"},
      {"ab.c", 7.0, "ab7c"},
  };
  expectAll(cases, std::size(cases));
}

TEST(Format, HugeValuesInFixedFormShowAllDigits) {
  const std::string text = Format(1e308, "###.00000");
  ASSERT_EQ(text.size(), 309u + 6u);
  EXPECT_EQ(text.substr(0, 22), "1000000000000000010979");
  EXPECT_EQ(text.substr(309), ".00000");
  EXPECT_EQ(Format(-1.7976931348623157e308, "+#.0").size(), 1u + 309u + 2u);
}

TEST(Format, FormatToWritesWhatFormatReturns) {
  const char* patterns[] = {"+#.00000e", "###.00000", "-###.0##", "####", "0.##########e", "x=+#.0 cm", "", "#.00-"};
  const double values[] = {0.0, -0.0, 1.0, -1.0, 0.04, 9.999996, 123456.789, -1e-9, 1e308, -1e308, 5e-324, kInf, -kInf, kNaN, 2.5, -0.5};
  char buffer[text::kFormatBufferSize];
  for (const char* pattern : patterns) {
    const text::FormatPattern compiled = text::CompilePattern(pattern);
    ASSERT_LE(compiled.maxLength, text::kFormatBufferSize) << pattern;
    for (double value : values) {
      const std::size_t n = text::FormatTo(buffer, value, compiled);
      EXPECT_EQ(std::string(buffer, n), Format(value, pattern)) << pattern << " " << value;
      EXPECT_EQ(Format(value, compiled), Format(value, pattern));
      EXPECT_LE(n, compiled.maxLength);
    }
  }
}

TEST(Format, FormatToNeverWritesBeyondItsBufferForAHugePattern) {
  const std::string pattern = "#." + std::string(600, '0');
  const std::string full = Format(1.0 / 3.0, pattern);
  ASSERT_EQ(full.size(), 601u);
  EXPECT_EQ(full.substr(0, 20), ".3333333333333333148");  // the exact binary value's digits

  struct Guarded {
    char buffer[text::kFormatBufferSize];
    char guard[64];
  } area;
  std::fill(std::begin(area.guard), std::end(area.guard), '@');
  const std::size_t n = text::FormatTo(area.buffer, 1.0 / 3.0, text::CompilePattern(pattern));
  EXPECT_EQ(n, full.size());  // the full length tells the caller to use Format
  EXPECT_EQ(std::string(area.buffer, text::kFormatBufferSize), full.substr(0, text::kFormatBufferSize));
  EXPECT_EQ(std::string(area.guard, 64), std::string(64, '@'));
}

TEST(Format, ScriptFormReadsBack) {
  const double values[] = {0.04, -123.456, 9.999996, 1e-300, 6.02214076e23, 0.0, -7.0};
  for (double v : values) {
    const std::string t = Format(v, "+#.00000e");
    EXPECT_NEAR(text::CDbl(t), v, std::fabs(v) * 1e-5) << t;
    const std::string exact = Format(v, "+#.0000000000000000e");  // 17 significant digits
    EXPECT_EQ(text::CDbl(exact), v) << exact;
    EXPECT_EQ(text::Val(exact), v) << exact;
  }
  EXPECT_EQ(text::CDbl(Format(12.3456789, "###.00000")), 12.34568);
  EXPECT_EQ(text::CDbl(Format(0.04, "+##.00000")), 0.04);
  EXPECT_EQ(text::CDbl(Format(0.0, "###.00000")), 0.0);
  EXPECT_EQ(text::CDbl(Format(-0.25, "+0.00000e")), -0.25);
  EXPECT_EQ(text::Val(Format(1234.4, "####")), 1234.0);
  EXPECT_EQ(text::Val(Format(0.3, "####")), 0.0);
}

TEST(Format, EveryPatternReadsBackToTheSameText) {
  const char* patterns[] = {"###.00000", "+#.00000e", "+#.00e", "+#.0000000000e", "+##.00000", "-###.0##",
                            "-#.000000e", "+0.000000e", "+0.00000e", "0.##########e", "+#.00", "+#.0000",
                            "+#.0", "+###.0", "####", "\"+#.00000e\""};
  const double values[] = {0.0, 0.04, -0.04, 9.999996, -123.456, 1e-300, 6.02214076e23, 2.5, -0.00001,
                           1234.5678, -1e15, 0.125, kInf, -kInf, kNaN};
  for (const char* pattern : patterns) {
    for (double v : values) {
      const std::string shown = Format(v, pattern);
      EXPECT_EQ(Format(text::CDbl(shown), pattern), shown) << pattern << " " << v;
      EXPECT_EQ(Format(text::Val(shown), pattern), shown) << pattern << " " << v;
    }
  }
}

TEST(Format, GraduationStepGivesLeadingDigitAndPowerOfTen) {
  const struct {
    double step;
    char digit;
    double power;
  } cases[] = {{2e-5, '2', -5}, {0.5, '5', -1}, {1.0, '1', 0}, {5e12, '5', 12}, {0.1, '1', -1}, {1e-300, '1', -300}};
  for (const auto& c : cases) {
    const std::string t = Format(c.step, "0.##########e");
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0], c.digit) << t;
    EXPECT_EQ(text::Val(t.substr(t.find('e') + 1)), c.power) << t;
  }
}

}  // namespace
