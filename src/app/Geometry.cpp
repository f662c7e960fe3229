/*
 * Centres a window in the available screen area below the window bar. Builds backdrops by cropping
 * the picture's middle to the window's proportions before scaling, so nothing is stretched. The
 * backdrop is kept as the palette's Window brush.
 */
#include "app/Geometry.h"

#include "text/Rounding.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <cstdint>

QPoint CentredPosition(const QRect& available, const QSize& window, int windowBarHeight) {
  // The differences and the first sum in Int32, the halving and the last sum in Double.
  const std::int32_t dx = available.width() - window.width();
  const std::int32_t dy = available.height() - window.height();
  const std::int32_t top0 = available.top() + windowBarHeight;
  // E.g. area 0,0 1440x900, window 800x600, bar 20: dx 640, dy 300, left 320, top 20+150 = 170. An
  // odd difference leaves a .5 for toInt32.
  const std::int32_t left = text::toInt32(available.left() + dx / 2.0);
  const std::int32_t top = text::toInt32(top0 + dy / 2.0);
  return {left, top};
}

QRect CoverSourceRect(const QSize& pictureSize, const QSize& windowSize) {
  const int pw = pictureSize.width(), ph = pictureSize.height();
  const int ww = windowSize.width(), wh = windowSize.height();
  // Any empty or negative side: the whole picture is the source.
  if (ph <= 0 || wh <= 0 || pw <= 0 || ww <= 0) return QRect(0, 0, pw, ph);
  const double rp = double(pw) / ph;
  const double rw = double(ww) / wh;
  // E.g. picture 1000x500 (rp 2), window 400x400 (rw 1): sw 500, sx 250, source
  // QRect(250,0,500,500).
  if (rw < rp) {
    // The window is relatively taller: full height, middle of the width.
    const std::int32_t sw = text::toInt32(ph * rw);
    const std::int32_t sx = text::toInt32((pw - sw) / 2.0);
    return QRect(sx, 0, sw, ph);
  }
  // Window relatively wider: full width, middle of the height. E.g. picture 400x400, window
  // 800x400 (rw 2): sh 200, sy 100.
  const std::int32_t sh = text::toInt32(pw / rw);
  const std::int32_t sy = text::toInt32((ph - sh) / 2.0);
  return QRect(0, sy, pw, sh);
}

void SetWindowBackdrop(QWidget& window, const QImage& backdrop) {
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(backdrop));
  window.setPalette(palette);
  // Makes the widget paint the Window brush itself.
  window.setAutoFillBackground(true);
}

QImage WindowBackdrop(const QWidget& window) {
  return window.palette().brush(QPalette::Window).textureImage();
}

QImage CoverPicture(const QImage& source, const QSize& size) {
  // A null source or an empty size returns this plain white image.
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  if (source.isNull() || size.isEmpty()) return out;
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), source, CoverSourceRect(source.size(), size));
  return out;
}
