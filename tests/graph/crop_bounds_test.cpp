/*
 * Table-driven checks of the pure bound helpers, where each case's label travels in the failure
 * message. CheckManualWindow sets one error flag per axis pair of a typed window, and
 * BoundsMessage turns those flags into the text shown to the user. BoundText and BoundValue
 * convert a bound to and from its six-digit display form. AutoWindow widens the curve's extrema by
 * a percentage margin around their centres.
 */
#include "graph/CropBounds.h"
#include "graph/Scales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Built from numeric_limits so the cases can hold the non-finite inputs that reach the check from
// typed text such as "inf" or "nan".
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(CropBounds, AManualWindowNeedsFiniteBoundsAndNoInvertedPair) {
  struct Case {
    const char* what;
    graph::Window w;
    bool errX, errY;
  };
  // Equal bounds in a pair pass, and each pair is judged on its own. Any NaN or infinity flags its
  // pair, even two equal infinities. The ulp case is 1 plus the machine epsilon against 1, so the
  // inversion test is an exact comparison with no tolerance.
  const Case cases[] = {
      {"good", {-1, 1, -2, 2}, false, false},
      {"equal X", {2, 2, -2, 2}, false, false},
      {"equal Y", {-1, 1, 0, 0}, false, false},
      {"both equal", {2, 2, 2, 2}, false, false},
      {"equal and huge", {1e308, 1e308, -1e308, -1e308}, false, false},
      {"inverted X", {1, -1, -2, 2}, true, false},
      {"inverted Y", {-1, 1, 2, -2}, false, true},
      {"both inverted", {1, -1, 2, -2}, true, true},
      {"inverted by one ulp", {1 + 2.220446049250313e-16, 1, -2, 2}, true, false},
      {"NaN X min", {kNaN, 1, -2, 2}, true, false},
      {"NaN X max", {-1, kNaN, -2, 2}, true, false},
      {"NaN Y min", {-1, 1, kNaN, 2}, false, true},
      {"NaN Y, both", {-1, 1, kNaN, kNaN}, false, true},
      {"infinite X", {-kInf, kInf, -2, 2}, true, false},
      {"infinite and equal X", {kInf, kInf, -2, 2}, true, false},
      {"infinite Y max", {-1, 1, -2, kInf}, false, true},
      {"infinite Y min", {-1, 1, -kInf, 2}, false, true},
      {"NaN X and inverted Y", {kNaN, 1, 2, -2}, true, true},
      {"tiny but rising", {0, 1e-300, -1e-300, 0}, false, false},
  };
  for (const Case& c : cases) {
    const graph::BoundsCheck check = graph::CheckManualWindow(c.w);
    EXPECT_EQ(check.errX, c.errX) << c.what;
    EXPECT_EQ(check.errY, c.errY) << c.what;
    // ok() must agree with the two flags: true only when neither pair is flagged.
    EXPECT_EQ(check.ok(), !c.errX && !c.errY) << c.what;
  }
}

TEST(CropBounds, TheMessageHasTheLineOfEachFaultyPairThenTheClosingLine) {
  const QString x = QStringLiteral("Screen Xmin greater than Screen Xmax");
  const QString y = QStringLiteral("Screen Ymin greater than Screen Ymax");
  const QString end = QStringLiteral("The extrema of the window are incorrect.");
  // Lines join with "\n" and there is no trailing newline. The X line comes before the Y line, and
  // the closing line is always last.
  EXPECT_EQ(graph::BoundsMessage({true, false}, x, y, end), x + "\n" + end);
  EXPECT_EQ(graph::BoundsMessage({false, true}, x, y, end), y + "\n" + end);
  EXPECT_EQ(graph::BoundsMessage({true, true}, x, y, end), x + "\n" + y + "\n" + end);
}

TEST(CropBounds, BoundsShowSixDigitsAndReadBack) {
  // The sign is always written and the mantissa has five decimals, with an unpadded exponent:
  // -5.25 gives "-5.25000e+0".
  EXPECT_EQ(graph::BoundText(-5.25), QStringLiteral("-5.25000e+0"));
  EXPECT_EQ(graph::BoundText(1234567.0), QStringLiteral("+1.23457e+6"));
  // A round trip keeps six significant digits: 1234567 becomes "+1.23457e+6", which reads back as
  // 1234570.
  EXPECT_DOUBLE_EQ(graph::BoundValue(graph::BoundText(1234567.0)), 1234570.0);
  // A comma is accepted as the decimal separator.
  EXPECT_DOUBLE_EQ(graph::BoundValue(QStringLiteral("2,5")), 2.5);
  // "inf" and "nan" are read as the special values, not as errors, so the manual-window check is
  // what refuses them.
  EXPECT_TRUE(std::isinf(graph::BoundValue(QStringLiteral("inf"))));
  EXPECT_TRUE(std::isnan(graph::BoundValue(QStringLiteral("nan"))));
}

TEST(AutoWindow, TheExtremaWidenedByTheMarginAroundTheirCentres) {
  const graph::Extrema e{-5, 5, 0, 25};  // x*x on -5..5
  struct Case {
    int margin;
    bool inverse;
    graph::Window expected;
  };
  // For x*x the x span -5..5 has centre 0 and half-width 5, and the y span 0..25 has centre 12.5
  // and half-width 12.5. A margin of 100 doubles each half-width, giving -10..10 and -12.5..37.5,
  // while -50 halves it, giving -2.5..2.5 and 6.25..18.75. With inverse set, the ordinate extrema
  // go across and the abscissae go up.
  const Case cases[] = {
      {0, false, {-5, 5, 0, 25}},
      {100, false, {-10, 10, -12.5, 37.5}},
      {-50, false, {-2.5, 2.5, 6.25, 18.75}},
      {50, false, {-7.5, 7.5, -6.25, 31.25}},
      {0, true, {0, 25, -5, 5}},  // the values across, the abscissae up
      {100, true, {-12.5, 37.5, -10, 10}},
  };
  for (const Case& c : cases) {
    const graph::Window w = graph::AutoWindow(e, c.margin, c.inverse);
    EXPECT_DOUBLE_EQ(w.Xmin, c.expected.Xmin) << c.margin << " " << c.inverse;
    EXPECT_DOUBLE_EQ(w.Xmax, c.expected.Xmax) << c.margin << " " << c.inverse;
    EXPECT_DOUBLE_EQ(w.Ymin, c.expected.Ymin) << c.margin << " " << c.inverse;
    EXPECT_DOUBLE_EQ(w.Ymax, c.expected.Ymax) << c.margin << " " << c.inverse;
  }
  // A constant function: no vertical span, whatever the margin.
  const graph::Window flat = graph::AutoWindow({-1, 1, 3, 3}, 50, false);
  EXPECT_EQ(flat.Ymin, 3.0);
  EXPECT_EQ(flat.Ymax, 3.0);
}
