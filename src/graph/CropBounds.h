#pragma once
#include "graph/GraphTypes.h"

#include <QString>

// The checks of the reframing dialog, without its widgets.
namespace graph {

// Which pair of a window typed by hand cannot be drawn: a bound that is not finite, or a
// maximum below its minimum. Equal bounds are taken.
struct BoundsCheck {
  bool errX = false;
  bool errY = false;
  bool ok() const { return !errX && !errY; }
};
BoundsCheck CheckManualWindow(const Window& w);

// The refusal: the line of each faulty pair, horizontal first, then the closing line.
QString BoundsMessage(const BoundsCheck& check, const QString& errorX, const QString& errorY,
                      const QString& invalidExtrema);

// A bound as the dialog shows it, and as it reads it back.
QString BoundText(double value);
double BoundValue(const QString& text);

}  // namespace graph
