/*
 * A swatch widget that paints its colour inside a black frame and emits pressed() on a left click.
 */
#include "graph/ColorSwatch.h"

#include <QMouseEvent>
#include <QPainter>

ColorSwatch::ColorSwatch(QWidget* parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

void ColorSwatch::setFill(Color colour) {
  // Only the low 24 bits are kept. paintEvent adds full opacity, so any top byte passed in is
  // dropped.
  fill_ = colour & 0xFFFFFFu;
  update();
}

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  p.fillRect(rect().adjusted(1, 1, -1, -1), QColor::fromRgb(0xFF000000u | fill_));
}

void ColorSwatch::mousePressEvent(QMouseEvent* event) {
  // Other buttons go to QWidget's own handling.
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  emit pressed();
}
