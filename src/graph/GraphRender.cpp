/*
 * Draws the graph into a 32-bit QImage in layers. RenderGraph fills the paper and frame with a
 * PixelPen inside its own block, which ends before DrawAxis opens a QPainter on the same image.
 * DrawAxis paints the axes, ticks and labels; then a second PixelPen draws the curve through
 * DrawPolyline. Axis positions come from PlaceAxes; ticks come from ParseTics(GetTics(...)) for
 * each axis.
 */
#include "graph/GraphRender.h"

#include "graph/PixelPen.h"
#include "graph/Pixels.h"
#include "graph/Tics.h"
#include "text/Rounding.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace graph {
namespace {

QColor qcolor(Color c) { return QColor::fromRgb(0xFF000000u | (c & 0xFFFFFFu)); }

// The square pen moved along a horizontal or vertical line.
void penLine(QPainter& g, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
             std::int32_t pen, const QColor& colour) {
  if (pen < 1) return;
  pen = std::min(pen, kFarOff);  // wider than any canvas already; keeps the rectangle in range
  // The pen's square hangs right and below each end: (10,5)-(30,5) with pen 3 fills
  // QRect(10,5,23,3).
  g.fillRect(QRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + pen,
                   std::abs(y1 - y0) + pen),
             colour);
}

// Ticks this far off the canvas cannot show; skipping them keeps every rectangle in range.
bool onCanvasScale(std::int32_t p) { return p > -kFarOff && p < kFarOff; }

}  // namespace

QImage NewGraphImage(std::int32_t width, std::int32_t height) {
  if (width <= 0 || height <= 0) return {};
  return QImage(width, height, QImage::Format_RGB32);
}

AxisPlacement DrawAxis(QImage& image, const Scene& scene) {
  const std::int32_t W = image.width();
  const std::int32_t H = image.height();
  const Mapping& m = scene.mapping;
  const AxisPlacement place = PlaceAxes(m.bx, m.by, W, H);
  if (image.isNull()) return place;

  const QColor colour = qcolor(scene.style.AxisColor);
  const std::int32_t pen = scene.style.AxisThickness;
  const std::int32_t tic = scene.ticSize;
  QPainter g(&image);
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setPen(colour);
  QFont plain = g.font();
  QFont bold = plain;
  bold.setBold(true);
  const QFontMetricsF plainMetrics(plain, &image);
  const QFontMetricsF boldMetrics(bold, &image);
  // h is the line height in whole pixels; h/4 offsets labels so the text sits near the tick's
  // centre line.
  const double h = static_cast<double>(text::toInt32(plainMetrics.height()));

  // Vertical axis and its graduations, labels level and beside the ticks.
  const std::int32_t vx = place.VaxisX;
  penLine(g, vx, H, vx, 0, pen, colour);
  for (const Tic& t : ParseTics(GetTics(scene.window.Ymin, scene.window.Ymax, m.ay, m.by))) {
    if (!onCanvasScale(t.position)) continue;
    const QString label = QString::fromStdString(t.label);
    const std::int32_t w = text::toInt32(plainMetrics.horizontalAdvance(label));
    // A quarter line below the tick: with h = 16 and the tick at row 100, the baseline is row 104.
    const std::int32_t baseline = text::toInt32(t.position + h / 4.0);
    // On the right, labels start 25 pixels past the axis. On the left, the label's width w is
    // subtracted so the text ends 25 pixels before the axis.
    if (place.vTicsRight) {
      penLine(g, vx, t.position, vx + tic, t.position, pen, colour);
      g.drawText(QPoint(vx + 25, baseline), label);
    } else {
      penLine(g, vx - tic, t.position, vx, t.position, pen, colour);
      g.drawText(QPoint(vx - 25 - w, baseline), label);
    }
  }

  // Horizontal axis and its graduations, labels bold and turned a quarter along the ticks.
  const std::int32_t hy = place.HaxisY;
  penLine(g, 0, hy, W, hy, pen, colour);
  // Labels stand one and a half tick lengths from the axis: with ticSize 15, that is 22.5 pixels.
  const double labelGap = static_cast<double>(3 * tic) / 2.0;
  for (const Tic& t : ParseTics(GetTics(scene.window.Xmin, scene.window.Xmax, m.ax, m.bx))) {
    if (!onCanvasScale(t.position)) continue;
    const QString label = QString::fromStdString(t.label);
    const double w = static_cast<double>(text::toInt32(plainMetrics.horizontalAdvance(label)));
    double row = 0.0;
    if (place.hTicsAbove) {
      penLine(g, t.position, hy, t.position, hy - tic, pen, colour);
      // The turned text runs down its column, so its centre lies half its width beyond labelGap.
      row = hy - labelGap - w / 2.0;
    } else {
      penLine(g, t.position, hy, t.position, hy + tic, pen, colour);
      row = hy + labelGap + w / 2.0;
    }
    // After the quarter turn, glyphs rise to the right of the baseline. Shifting it h/4 left
    // brings the text's middle near the tick.
    const std::int32_t col = text::toInt32(t.position - h / 4.0);
    g.save();
    g.translate(col, text::toInt32(row));
    g.rotate(90.0);
    g.setFont(bold);
    // Starting at minus half the bold width centres the label on row.
    g.drawText(QPointF(-boldMetrics.horizontalAdvance(label) / 2.0, 0.0), label);
    g.restore();
  }
  return place;
}

AxisPlacement RenderGraph(QImage& image, const Scene& scene) {
  // Even with nothing drawn, the caller still gets where the axes would go.
  if (image.isNull() || image.depth() != 32) return PlaceAxes(scene.mapping.bx, scene.mapping.by, image.width(), image.height());
  const std::int32_t W = image.width();
  const std::int32_t H = image.height();
  {
    PixelPen paper(image);
    paper.fillRect(0, 0, W, H, scene.style.BgkColor);
    // The frame is always black and as wide as the axis pen. The curve, drawn later, may cover it.
    paper.frameRect(0, 0, W, H, scene.style.AxisThickness, 0x000000);
  }
  const AxisPlacement place = DrawAxis(image, scene);
  PixelPen curve(image);
  DrawPolyline(curve, scene.points, scene.inverse, scene.mapping, scene.style.StrokeThickness,
               scene.style.StrokeColor, scene.reduceCurve);
  return place;
}

}  // namespace graph
