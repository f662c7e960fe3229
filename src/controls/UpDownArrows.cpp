/*
 * Draws and drives a small stepper widget. The press handler records which half is held in
 * pressed_, repaints, and emits Up or Down once; the release handler clears the mark and repaints.
 * The paint pass reads pressed_ to darken the held half, then draws the divider and one triangle
 * per half, greyed when the widget is disabled.
 */
#include "controls/UpDownArrows.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
  // Starts at 11 by 23 pixels; the drawing scales with whatever size the widget is given later.
  resize(11, 23);
  // NoFocus, so a click on the arrows does not move keyboard focus to them.
  setFocusPolicy(Qt::NoFocus);
}

void UpDownArrows::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  // Inset by half a pixel so the 1-pixel border lies on whole pixels instead of being cut at the
  // widget's edges.
  const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal mid = height() / 2.0;
  const QPalette& pal = palette();
  p.setPen(QPen(pal.color(QPalette::Mid), 1));
  p.setBrush(pal.color(QPalette::Button));
  p.drawRoundedRect(all, 2, 2);
  if (pressed_ != 0) {
    const QRectF half = pressed_ > 0 ? QRectF(all.left(), all.top(), all.width(), mid - all.top())
                                     : QRectF(all.left(), mid, all.width(), all.bottom() - mid);
    p.fillRect(half, pal.color(QPalette::Dark));
  }
  p.drawLine(QPointF(all.left(), mid), QPointF(all.right(), mid));

  // One small triangle in each half.
  const qreal cx = width() / 2.0;
  // Half-width and height of each triangle, with floors so a tiny widget still shows them: at 11
  // by 23, w = 11/2 - 1.5 = 4 and h = 11.5/3 ≈ 3.83.
  const qreal w = qMax<qreal>(2.0, width() / 2.0 - 1.5);
  const qreal h = qMax<qreal>(1.5, mid / 3.0);
  QPainterPath up;
  up.moveTo(cx, mid / 2.0 - h / 2.0);
  up.lineTo(cx + w, mid / 2.0 + h / 2.0);
  up.lineTo(cx - w, mid / 2.0 + h / 2.0);
  up.closeSubpath();
  QPainterPath down;
  down.moveTo(cx, mid + mid / 2.0 + h / 2.0);
  down.lineTo(cx + w, mid + mid / 2.0 - h / 2.0);
  down.lineTo(cx - w, mid + mid / 2.0 - h / 2.0);
  down.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Mid));
  p.drawPath(up);
  p.drawPath(down);
}

void UpDownArrows::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // A press exactly on the middle line counts as the lower half, Down.
  pressed_ = event->position().y() < height() / 2.0 ? 1 : -1;
  update();
  if (pressed_ > 0)
    emit Up();
  else
    emit Down();
}

// Any button's release clears the mark, including one whose press was passed on to QWidget.
void UpDownArrows::mouseReleaseEvent(QMouseEvent* event) {
  pressed_ = 0;
  update();
  QWidget::mouseReleaseEvent(event);
}
