#include "graph_samples.h"

#include "graph/GraphRender.h"
#include "graph/PixelPen.h"
#include "graph/Tics.h"
#include "text/Rounding.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kW = 725;
constexpr int kH = 418;

Color at(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

int countColour(const QImage& img, Color c, int margin = 0) {
  int n = 0;
  for (int y = margin; y < img.height() - margin; ++y)
    for (int x = margin; x < img.width() - margin; ++x) n += at(img, x, y) == c;
  return n;
}

QImage render(const graph::Scene& scene, int w = kW, int h = kH) {
  QImage img = graph::NewGraphImage(w, h);
  graph::RenderGraph(img, scene);
  return img;
}

TEST(RenderGraph, DefaultFunctionAtTheDesignSize) {
  const samples::Curve c = samples::DefaultFunction();
  const graph::Scene scene = samples::AutoScene(c, kW, kH);
  QImage img = graph::NewGraphImage(kW, kH);
  const graph::AxisPlacement place = graph::RenderGraph(img, scene);
  const graph::Style style;  // paper 0xFFF3CB, curve black, axes red

  // Paper near the corners, inside the one-pixel frame.
  EXPECT_EQ(at(img, 3, 3), style.BgkColor);
  EXPECT_EQ(at(img, kW - 4, kH - 4), style.BgkColor);
  // Black frame on all four sides.
  for (const auto& p : {QPoint(0, 5), QPoint(kW - 1, 5), QPoint(5, 0), QPoint(5, kH - 1)})
    EXPECT_EQ(at(img, p.x(), p.y()), 0x000000u) << p.x() << "," << p.y();
  EXPECT_EQ(at(img, 1, 5), style.BgkColor);
  // Both axes through 0, in the axis colour.
  EXPECT_EQ(place.VaxisX, text::toInt32(scene.mapping.bx));
  EXPECT_EQ(place.HaxisY, text::toInt32(scene.mapping.by));
  EXPECT_EQ(at(img, place.VaxisX, 5), style.AxisColor);
  EXPECT_EQ(at(img, 5, place.HaxisY), style.AxisColor);
  // The curve: f(0) is drawn at its place with the 2-pixel pen, shifted by half of it.
  const double y0 = c.ord[50];
  const int px = text::toInt32(scene.mapping.ax * c.absc[50] + scene.mapping.bx - 1.0);
  const int py = text::toInt32(scene.mapping.ay * y0 + scene.mapping.by - 1.0);
  EXPECT_EQ(at(img, px, py), style.StrokeColor);
  EXPECT_EQ(at(img, px + 1, py + 1), style.StrokeColor);
  EXPECT_GT(countColour(img, style.StrokeColor, 1), 2 * kW);  // a continuous 2-pixel line
  // Graduations: a tick in the axis colour at every position, on the larger side of each axis.
  const auto vtics = graph::ParseTics(graph::GetTics(scene.window.Ymin, scene.window.Ymax,
                                                     scene.mapping.ay, scene.mapping.by));
  ASSERT_GE(vtics.size(), 4u);
  for (const graph::Tic& t : vtics)
    EXPECT_EQ(at(img, place.VaxisX + (place.vTicsRight ? 8 : -8), t.position), style.AxisColor) << t.label;
  const auto htics = graph::ParseTics(graph::GetTics(scene.window.Xmin, scene.window.Xmax,
                                                     scene.mapping.ax, scene.mapping.bx));
  ASSERT_GE(htics.size(), 4u);
  for (const graph::Tic& t : htics)
    EXPECT_EQ(at(img, t.position, place.HaxisY + (place.hTicsAbove ? -8 : 8)), style.AxisColor) << t.label;
}

TEST(RenderGraph, ReducedCurveDrawsExactlyTheSamePixels) {
  // A curve with far more points than columns, wild enough to fill every column's span, with a
  // break in the middle; in both modes and both pen widths of the original drawing.
  const samples::Curve c = samples::Sample(
      [](double x) {
        if (x > 0.3 && x < 0.31) return std::numeric_limits<double>::quiet_NaN();
        return std::sin(40 * x) + 0.3 * std::sin(997 * x) + 0.05 * x * x;
      },
      -5, 5, 100000);
  for (const bool inverse : {false, true}) {
    for (const int pen : {1, 2}) {
      graph::Scene scene = samples::AutoScene(c, kW, kH, inverse);
      scene.style.StrokeThickness = pen;
      scene.reduceCurve = true;
      const QImage reduced = render(scene);
      scene.reduceCurve = false;
      const QImage full = render(scene);
      EXPECT_TRUE(reduced == full) << "inverse " << inverse << " pen " << pen;
      EXPECT_GT(countColour(full, scene.style.StrokeColor, 1), 1000);
    }
  }
}

TEST(RenderGraph, CurveIsBrokenAtPointsThatAreNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> absc{-1, 0, 1, 2, 3};
  const std::vector<double> ord{0, inf, 0, nan, 0};
  graph::Scene scene;
  scene.mapping = {100, 300, -100, 200};
  scene.window = {-3, 4.25, -2.18, 2};
  scene.points = {absc.data(), ord.data(), absc.size()};
  scene.style.StrokeColor = 0x00FF00;
  const QImage img = render(scene);
  // Every point is alone between two breaks: no segment at all.
  EXPECT_EQ(countColour(img, 0x00FF00), 0);

  const std::vector<double> ord2{0, 0, inf, 0, 0};
  scene.points = {absc.data(), ord2.data(), absc.size()};
  const QImage img2 = render(scene);
  // -1..0 and 2..3 are drawn, nothing between 0 and 2.
  EXPECT_EQ(at(img2, 250, 199), 0x00FF00u);
  EXPECT_EQ(at(img2, 550, 199), 0x00FF00u);
  EXPECT_NE(at(img2, 400, 199), 0x00FF00u);
}

TEST(RenderGraph, FarOffPointsAreDrawnTowardsTheEdge) {
  // Finite values far beyond the window still pull their segments off the canvas.
  const std::vector<double> absc{-1, 0, 1};
  const std::vector<double> ord{0, 1e300, 0};
  graph::Scene scene;
  scene.mapping = {100, 300, -100, 200};
  scene.window = {-3, 4.25, -2.18, 2};
  scene.points = {absc.data(), ord.data(), absc.size()};
  scene.style.StrokeColor = 0x00FF00;
  scene.style.StrokeThickness = 1;
  const QImage img = render(scene);
  EXPECT_GT(countColour(img, 0x00FF00), 150);
  EXPECT_EQ(at(img, 200, 200), 0x00FF00u);  // the start of the first segment
}

TEST(RenderGraph, PenWidthTwoShiftsThePointsOnePixelLeftAndUp) {
  const std::vector<double> absc{1, 1.1};
  const std::vector<double> ord{1, 1};
  graph::Scene scene;
  scene.mapping = {100, 0, -50, 100};  // (1, 1) at column 100, row 50
  scene.window = {0, 7.25, -6.36, 2};
  scene.points = {absc.data(), ord.data(), absc.size()};
  scene.style.StrokeColor = 0x00FF00;
  scene.style.StrokeThickness = 2;
  QImage img = render(scene);
  EXPECT_EQ(at(img, 99, 49), 0x00FF00u);
  EXPECT_EQ(at(img, 110, 50), 0x00FF00u);
  EXPECT_NE(at(img, 98, 49), 0x00FF00u);
  EXPECT_NE(at(img, 99, 48), 0x00FF00u);
  EXPECT_NE(at(img, 99, 51), 0x00FF00u);
  EXPECT_NE(at(img, 111, 50), 0x00FF00u);
  EXPECT_EQ(countColour(img, 0x00FF00), 2 * 12);

  scene.style.StrokeThickness = 1;  // half a pixel: 99.5 and 49.5 round to 100 and 50
  img = render(scene);
  EXPECT_EQ(at(img, 100, 50), 0x00FF00u);
  EXPECT_EQ(at(img, 110, 50), 0x00FF00u);
  EXPECT_EQ(countColour(img, 0x00FF00), 11);
}

TEST(RenderGraph, FrameIsBlackAndAsWideAsTheAxisPen) {
  graph::Scene scene;
  scene.mapping = {100, -50, -100, 900};  // both axes off the canvas: along the edges
  scene.window = {0.5, 7.75, 4.82, 9};
  scene.style.BgkColor = 0x000000 + 0x123456;
  scene.style.AxisColor = 0x0000FF;
  scene.style.AxisThickness = 3;
  const QImage img = render(scene);
  EXPECT_EQ(at(img, kW / 2 + 3, 2), 0x000000u);
  EXPECT_EQ(at(img, kW / 2 + 3, 3), 0x123456u);
  EXPECT_EQ(at(img, kW - 3, kH / 3 + 2), 0x000000u);
  EXPECT_EQ(at(img, kW - 4, kH / 3 + 2), 0x123456u);
  // The vertical axis along column 0 and the horizontal one along the last row, in blue,
  // drawn over the frame.
  EXPECT_EQ(at(img, 0, kH / 3 + 2), 0x0000FFu);
  EXPECT_EQ(at(img, kW / 2 + 3, kH - 1), 0x0000FFu);
}

TEST(RenderGraph, ZeroSpanDrawsTheConstantAcrossTheMiddleWithoutGraduations) {
  const samples::Curve c = samples::Sample([](double) { return 3.0; }, -5, 5, 100);
  graph::Scene scene = samples::AutoScene(c, kW, kH);
  scene.style.StrokeColor = 0x00FF00;
  scene.style.StrokeThickness = 1;
  const QImage img = render(scene);
  EXPECT_EQ(at(img, kW / 2 + 10, kH / 2), 0x00FF00u);
  // The horizontal axis lies along the bottom edge (0 is below the value 3) and the vertical
  // axis has no ticks: nothing red beside the vertical axis's column away from the bottom.
  int redBesideAxis = 0;
  const int vx = text::toInt32(scene.mapping.bx);
  for (int y = 0; y < kH - 40; ++y)
    for (int x = vx + 1; x < vx + 60; ++x) redBesideAxis += at(img, x, y) == 0xFF0000u;
  EXPECT_EQ(redBesideAxis, 0);
}

TEST(RenderGraph, FewerThanTwoPointsDrawPaperFrameAndAxesOnly) {
  const std::vector<double> one{0.5};
  graph::Scene scene;
  scene.mapping = {100, 300, -100, 200};
  scene.window = {-3, 4.25, -2.18, 2};
  scene.points = {one.data(), one.data(), 1};
  scene.style.StrokeColor = 0x00FF00;
  const QImage img = render(scene);
  EXPECT_EQ(countColour(img, 0x00FF00), 0);
  EXPECT_EQ(at(img, 300, 5), 0xFF0000u);
}

TEST(RenderGraph, NoMappingOrNoAreaEndsWithoutHarm) {
  const samples::Curve c = samples::DefaultFunction();
  graph::Scene scene = samples::AutoScene(c, kW, kH);
  scene.mapping.ax = std::numeric_limits<double>::quiet_NaN();
  scene.mapping.bx = std::numeric_limits<double>::quiet_NaN();
  QImage img = render(scene);
  EXPECT_EQ(at(img, 3, 3), 0xFFF3CBu);
  QImage none;
  graph::RenderGraph(none, scene);  // a canvas without area has no image
  EXPECT_TRUE(none.isNull());
  EXPECT_TRUE(graph::NewGraphImage(0, 10).isNull());
}

TEST(RenderGraph, AbsurdPenWidthsEndWithoutHarm) {
  const samples::Curve c = samples::DefaultFunction();
  graph::Scene scene = samples::AutoScene(c, kW, kH);
  scene.style.AxisThickness = 2147483647;
  scene.style.StrokeThickness = 2147483647;
  scene.style.StrokeColor = 0x00FF00;
  QImage img = render(scene);
  EXPECT_EQ(at(img, kW - 1, kH - 1), 0x00FF00u);  // the curve's pen covers everything
  scene.style.AxisThickness = 0;
  scene.style.StrokeThickness = -3;
  img = render(scene);
  EXPECT_EQ(at(img, 0, 0), 0xFFF3CBu);  // no pen: no frame, no axes, no curve
  EXPECT_EQ(countColour(img, 0x00FF00), 0);
}

TEST(PixelPen, LineCoversThePenSquareAtEveryStep) {
  QImage img(40, 40, QImage::Format_RGB32);
  img.fill(Qt::white);
  graph::PixelPen pen(img);
  pen.line(5, 5, 15, 10, 3, 0xFF0000);
  // Ends: the square hangs right and down from each end point.
  EXPECT_EQ(at(img, 5, 5), 0xFF0000u);
  EXPECT_EQ(at(img, 7, 7), 0xFF0000u);
  EXPECT_EQ(at(img, 17, 12), 0xFF0000u);
  EXPECT_NE(at(img, 4, 5), 0xFF0000u);
  EXPECT_NE(at(img, 18, 12), 0xFF0000u);
  EXPECT_NE(at(img, 17, 13), 0xFF0000u);
  // Far-off ends are clipped, not overflowed.
  pen.line(-2147483647, 20, 2147483647, 20, 1, 0x0000FF);
  EXPECT_EQ(at(img, 0, 20), 0x0000FFu);
  EXPECT_EQ(at(img, 39, 20), 0x0000FFu);
  pen.line(20, -2147483647, 21, 2147483647, 1, 0x00FF00);
  int green = 0;
  for (int y = 0; y < 40; ++y) green += at(img, 20, y) == 0x00FF00u || at(img, 21, y) == 0x00FF00u;
  EXPECT_EQ(green, 40);
}

}  // namespace
