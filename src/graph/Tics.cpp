/*
 * Builds and reads axis graduation text. GetTics writes the span in scientific notation and takes
 * its leading digit and exponent to pick a step. It doubles the step until there are fewer than
 * eleven intervals, then walks whole multiples of the step from min up to max. Each tick is
 * written as "pixel/label", and the ticks are joined by ";". ParseTics splits such a text back
 * into positions and labels.
 */
#include "graph/Tics.h"

#include "text/Convert.h"
#include "text/Format.h"
#include "text/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace graph {
namespace {

// Tick indexes up to this size still step exactly from one tick to the next.
constexpr double kMaxTickIndex = 4503599627370496.0;  // 2^52
constexpr int kMaxTicks = 64;  // at most ten intervals, with room for rounding

// Maps the span's leading digit to a step factor. Any character that is not a digit from 1 to 9
// gives 0.0, which makes GetTics return nothing.
double stepFactor(char leading) {
  switch (leading) {
    case '1': return 0.1;
    case '2': case '3': case '4': return 0.2;
    case '5': case '6': case '7': case '8': case '9': return 0.5;
    default: return 0.0;
  }
}

// Labels carry as many decimals as the span's exponent asks for.
std::string labelPattern(std::int32_t e) {
  // With e = -2 the pattern is "+#.000", so there is one decimal more than the exponent's size.
  // With e = 1 it is "+##.0".
  if (e <= -1) return "+#." + std::string(static_cast<std::size_t>(-static_cast<std::int64_t>(e)) + 1, '0');
  return "+" + std::string(static_cast<std::size_t>(e) + 1, '#') + ".0";
}

}  // namespace

std::string GetTics(double min, double max, double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return {};
  const double span = max - min;
  const std::string written = text::Format(span, "0.##########e");
  const std::size_t ePos = written.find('e');
  if (written.empty() || ePos == std::string::npos) return {};
  const double factor = stepFactor(written.front());
  if (factor == 0.0) return {};
  const std::int32_t e = text::toInt32(text::CDbl(std::string_view(written).substr(ePos + 1)));
  // Example: a span of 37 written with a leading '3' and exponent 1 gives a step of 0.2 × 10 = 2.
  // That is about 18 intervals, so the step doubles to 4, giving about nine.
  double step = factor * std::pow(10.0, e);
  if (!(step > 0.0) || !std::isfinite(step)) return {};
  const std::string pattern = labelPattern(e);

  std::int32_t n = text::toInt32(span / step);
  while (n >= 11) {
    step = 2.0 * step;
    n = text::toInt32(span / step);
  }

  const double first = min / step;
  // Keeps both ends below 2^52 steps, so the int64 cast below is exact and k × step lands on every
  // multiple in turn.
  if (!(std::fabs(first) < kMaxTickIndex) || !(std::fabs(max / step) < kMaxTickIndex)) return {};
  // Rounding can land one step below min. The loop then advances k until the first tick is at
  // least min, and kMaxTicks bounds this loop.
  std::int64_t k = static_cast<std::int64_t>(std::round(first));
  double t = static_cast<double>(k) * step;
  for (int guard = 0; t < min && guard < kMaxTicks; ++guard) {
    ++k;
    t = static_cast<double>(k) * step;
  }

  std::string s;
  for (int count = 0; t < max && count < kMaxTicks; ++count) {
    // Any tick within a tenth of a step of zero is taken as the zero tick and skipped. This also
    // catches a zero that has drifted through rounding.
    if (std::fabs(t) > step / 10.0) {
      s += text::Format(a * t + b, "####");
      s += '/';
      s += text::Format(t, pattern);
      s += ';';
    }
    ++k;
    t = static_cast<double>(k) * step;
  }
  // Removes the trailing ';'. An empty result stays empty.
  if (!s.empty()) s.pop_back();
  return s;
}

std::vector<Tic> ParseTics(const std::string& tics) {
  std::vector<Tic> out;
  std::string_view rest(tics);
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    const std::string_view field = rest.substr(0, end);
    const std::size_t slash = field.find('/');
    Tic tic;
    // The position is parsed as a number and converted to int32. A field with no '/' keeps an
    // empty label.
    tic.position = text::toInt32(text::CDbl(field.substr(0, slash)));
    if (slash != std::string_view::npos) tic.label = std::string(field.substr(slash + 1));
    out.push_back(std::move(tic));
    // A text ending in ';' stops here after the last real field, so no empty tick is added for it.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace graph
