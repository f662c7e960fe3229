/*
 * Fits a picture into a print surface along whichever side limits it first, keeping its
 * proportions, then centres it.
 */
#include "document/PrintLayout.h"

#include "text/Rounding.h"

QRect FitPictureOnPage(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight) {
  // No division by a zero size.
  if (pictureWidth <= 0 || pictureHeight <= 0 || surfaceWidth <= 0 || surfaceHeight <= 0)
    return QRect();
  const double r = double(pictureWidth) / pictureHeight;
  const double p = double(surfaceWidth) / surfaceHeight;
  std::int32_t w, h;
  // The surface is narrower than the picture, so the width fills it. For example, 800x600 on
  // 559x783 gives w 559, h 419, x 0 and y 182.
  if (p < r) {
    w = surfaceWidth;
    h = text::toInt32(surfaceWidth / r);
  } else {
    h = surfaceHeight;
    w = text::toInt32(surfaceHeight * r);
  }
  const std::int32_t x = text::toInt32((surfaceWidth - w) / 2.0);
  const std::int32_t y = text::toInt32((surfaceHeight - h) / 2.0);
  return QRect(x, y, w, h);
}
