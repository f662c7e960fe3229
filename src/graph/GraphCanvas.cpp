/*
 * Forwards each canvas mouse event to the owning graph window's handler, inside platform::guard
 * under a name, and paints the backdrop picture with an optional cross-hair over it. setCrossHair
 * arms crossToDraw_ and asks for a repaint. The next paintEvent draws the cross once and disarms
 * it, so any later repaint shows the backdrop alone.
 */
#include "graph/GraphCanvas.h"

#include "graph/WGraph.h"
#include "platform/Guard.h"

#include <QMouseEvent>
#include <QPainter>

TGraphCanvas::TGraphCanvas(TWGraph& owner, QWidget* parent) : QWidget(parent), owner_(owner) {
  // Without tracking, moves would reach Cnvs_MouseMove only while a button is held.
  setMouseTracking(true);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
}

void TGraphCanvas::setCrossHair(const CrossHair& cross) {
  cross_ = cross;
  crossToDraw_ = cross.on;
  update();
}

void TGraphCanvas::clearCrossHair() {
  // A cross-hair that is already off asks for no repaint.
  if (!cross_.on) return;
  cross_ = CrossHair{};
  crossToDraw_ = false;
  update();
}

void TGraphCanvas::paintEvent(QPaintEvent*) {
  // The owner re-renders Backdrop here when its mode changed, so the picture drawn below is up to
  // date.
  platform::guard("Cnvs_Paint", [this] { owner_.renderIfModeChanged(); });
  QPainter p(this);
  if (!Backdrop.isNull()) p.drawImage(0, 0, Backdrop);
  if (!crossToDraw_) return;
  // Disarmed before drawing, so the next repaint (for example, the window uncovered) shows the
  // graph alone.
  crossToDraw_ = false;
  // Only the low 24 bits of the 0xRRGGBB value count; alpha is forced opaque.
  const QColor colour = QColor::fromRgb(0xFF000000u | (cross_.colour & 0xFFFFFFu));
  // One-pixel lines across the whole canvas; a line off the canvas shows nothing, and its
  // coordinate never enters a rectangle's arithmetic.
  if (cross_.hasColumn && cross_.column >= 0 && cross_.column < width())
    p.fillRect(QRect(cross_.column, 0, 1, height()), colour);
  if (cross_.hasRow && cross_.row >= 0 && cross_.row < height())
    p.fillRect(QRect(0, cross_.row, width(), 1), colour);
}

void TGraphCanvas::enterEvent(QEnterEvent*) {
  platform::guard("Cnvs_MouseEnter", [this] { owner_.Cnvs_MouseEnter(); });
}

void TGraphCanvas::leaveEvent(QEvent*) {
  platform::guard("Cnvs_MouseExit", [this] { owner_.Cnvs_MouseExit(); });
}

void TGraphCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  platform::guard("Cnvs_MouseMove", [this, at] { owner_.Cnvs_MouseMove(at.x(), at.y()); });
}

void TGraphCanvas::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  bool handled = false;
  platform::guard("Cnvs_MouseDown", [&] { handled = owner_.Cnvs_MouseDown(at.x(), at.y()); });
  // A press the owner did not report as handled goes on to QWidget's default handling.
  if (!handled) QWidget::mousePressEvent(event);
}

void TGraphCanvas::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  platform::guard("Cnvs_MouseUp", [this, at] { owner_.Cnvs_MouseUp(at.x(), at.y()); });
}
