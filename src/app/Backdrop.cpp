#include "app/Backdrop.h"

#include "app/App.h"
#include "app/Geometry.h"

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <stdexcept>

void SetWindowBackdrop(QWidget& window, const QImage& backdrop) {
  QPalette palette = window.palette();
  palette.setBrush(QPalette::Window, QBrush(backdrop));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
}

QImage WindowBackdrop(const QWidget& window) {
  return window.palette().brush(QPalette::Window).textureImage();
}

QImage CoverPicture(const QImage& source, const QSize& size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  if (source.isNull() || size.isEmpty()) return out;
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), size), source, CoverSourceRect(source.size(), size));
  return out;
}

void TApp::SetBgkPicture(const QImage* picture, QWidget* window) {
  if (!picture || picture->isNull() || !window)
    throw std::invalid_argument("A backdrop needs a picture and a window.");
  SetWindowBackdrop(*window, CoverPicture(*picture, window->size()));
}
