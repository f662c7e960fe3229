/*
 * Sends Qt drag events straight to one widget with sendEvent, in the order a real drag uses: an
 * enter, one move, then a drop or a leave. The other two functions build the mime data for a file
 * drag or a text drag.
 */
#include "support/DragDrop.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStringList>
#include <QWidget>

namespace dnd {

Outcome DragOnto(QWidget* target, const QMimeData& data, Offer offer, QPoint at) {
  Outcome out;
  QDragEnterEvent enter(at, offer.possible, &data, Qt::LeftButton, offer.keys);
  // The enter starts ignored, so only a widget that accepts it counts as entered.
  enter.ignore();
  QCoreApplication::sendEvent(target, &enter);
  out.entered = enter.isAccepted();

  QDragMoveEvent move(at, offer.possible, &data, Qt::LeftButton, offer.keys);
  // The move starts accepted exactly when the enter was, so a widget must ignore it to refuse.
  move.setAccepted(out.entered);
  QCoreApplication::sendEvent(target, &move);
  out.moved = move.isAccepted();

  if (out.moved) {
    QDropEvent drop(QPointF(at), offer.possible, &data, Qt::LeftButton, offer.keys);
    drop.ignore();
    QCoreApplication::sendEvent(target, &drop);
    out.dropped = drop.isAccepted();
    // Read after delivery, so it holds whatever action the widget set on the drop.
    out.action = drop.dropAction();
  } else {
    // A refused move gets a leave, and dropped stays false with action IgnoreAction.
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(target, &leave);
  }
  return out;
}

std::unique_ptr<QMimeData> FileDrag(const QList<QUrl>& urls) {
  auto data = std::make_unique<QMimeData>();
  data->setUrls(urls);
  QStringList lines;
  for (const QUrl& u : urls) lines << u.toString();
  data->setText(lines.join(QLatin1Char('\n')));
  return data;
}

std::unique_ptr<QMimeData> TextDrag(const QString& text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  return data;
}

}  // namespace dnd
