/*
 * Checks that platform::SetTextSize takes a design size as a pixel size, rounding fractions, and
 * takes zero or a negative size as a request for the application's default font. It also checks
 * that WithTextSize gives the same font that SetTextSize produces. A second test measures one font
 * on images of different resolutions to show that a pixel size draws at the same height where a
 * point size would not.
 */
#include "platform/TextSize.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(TextSize, ADesignSizeIsPixelsAndZeroIsTheDefault) {
  const QFont standard = QGuiApplication::font();
  const struct {
    double size;
    int pixels;  // 0: the default font's own size
  } cases[] = {{11, 11}, {12, 12}, {24, 24}, {10.5, 11}, {1, 1}, {0.3, 1}, {0, 0}, {-4, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Starting from a pixel size unlike every expected value shows that SetTextSize overwrites the
    // earlier size. The 0.3 case expects 1, so a tiny positive size does not round down to the
    // default.
    font.setPixelSize(37);  // whatever size it had before
    platform::SetTextSize(font, c.size);
    if (c.pixels > 0) {
      EXPECT_EQ(font.pixelSize(), c.pixels);
    } else {
      EXPECT_EQ(font.pixelSize(), standard.pixelSize());
      EXPECT_EQ(font.pointSizeF(), standard.pointSizeF());
    }
    EXPECT_EQ(platform::WithTextSize(QFont(QStringLiteral("DejaVu Sans")), c.size), font);
  }
}

TEST(TextSize, TheSameSizeDrawsTheSameOnScreensOfAnyResolution) {
  // Points would grow with the resolution (a third larger at 96 dpi than at 72); pixels stay.
  const QFont font = platform::WithTextSize(QFont(QStringLiteral("DejaVu Sans")), 11);
  auto heightAt = [&font](int dotsPerInch) {
    QImage image(10, 10, QImage::Format_RGB32);
    // One inch is 0.0254 m, so 96 dpi gives qRound(3779.53) = 3780 dots per metre, and 72 dpi
    // gives 2835.
    const int dotsPerMetre = qRound(dotsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return QFontMetrics(font, &image).ascent() + QFontMetrics(font, &image).descent();
  };
  EXPECT_EQ(heightAt(72), heightAt(96));
  EXPECT_EQ(heightAt(96), heightAt(144));
  QFont points(QStringLiteral("DejaVu Sans"));
  points.setPointSize(11);
  QImage at96(10, 10, QImage::Format_RGB32);
  at96.setDotsPerMeterX(qRound(96 / 0.0254));
  at96.setDotsPerMeterY(qRound(96 / 0.0254));
  // At 96 dpi an 11-point font is 11 × 96 / 72 ≈ 14.7 pixels, so it stands taller than the
  // 11-pixel font.
  EXPECT_GT(QFontMetrics(points, &at96).height(), QFontMetrics(font, &at96).height());
}

}  // namespace
