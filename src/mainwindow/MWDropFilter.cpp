/*
 * Intercepts drag events on the main window's text fields. A drag that carries URLs is answered by
 * the window and consumed (true), so the field never pastes it; text-only drags reach the field.
 */
#include "mainwindow/MWDropFilter.h"

#include "mainwindow/MW.h"

#include <QDropEvent>
#include <QMimeData>

// The window is the filter's parent, so the filter is deleted together with the window.
MWDropFilter::MWDropFilter(TMW& window) : QObject(&window), window_(window) {}

bool MWDropFilter::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      auto& drag = static_cast<QDropEvent&>(*event);
      if (!drag.mimeData()->hasUrls()) return false;  // text: the field's own drop
      if (event->type() == QEvent::Drop) {
        window_.takeFileDrop(drag);
      } else {
        window_.answerFileDrag(drag);
      }
      return true;
    }
    default:
      return false;
  }
}
