#include "graph/CropBounds.h"

#include "text/Convert.h"
#include "text/Format.h"

#include <cmath>

namespace graph {
namespace {

// Equal bounds are a window of one value: that axis has no graduations, nothing divides by
// its zero span.
bool drawable(double lo, double hi) { return std::isfinite(lo) && std::isfinite(hi) && hi >= lo; }

}  // namespace

BoundsCheck CheckManualWindow(const Window& w) {
  return {!drawable(w.Xmin, w.Xmax), !drawable(w.Ymin, w.Ymax)};
}

QString BoundsMessage(const BoundsCheck& check, const QString& errorX, const QString& errorY,
                      const QString& invalidExtrema) {
  QString message;
  if (check.errX) message = errorX;
  if (check.errY) message = message.isEmpty() ? errorY : message + QLatin1Char('\n') + errorY;
  return message + QLatin1Char('\n') + invalidExtrema;
}

QString BoundText(double value) { return QString::fromStdString(text::Format(value, "+0.00000e")); }

double BoundValue(const QString& text) { return text::CDbl(text.toStdString()); }

}  // namespace graph
