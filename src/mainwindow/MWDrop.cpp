#include "mainwindow/MW.h"


#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "platform/Guard.h"
#include "text/Strings.h"

namespace mwdrop {

bool IsDocumentName(const QString& displayName) {
  return text::SameText(text::Right(displayName.toStdString(), 4), ".oRd");
}

QString FirstDroppedFile(const QList<QUrl>& urls) {
  if (urls.isEmpty() || !urls.first().isLocalFile()) return {};
  return urls.first().toLocalFile();
}

QString DroppedDocument(const QMimeData& data) {
  const QString path = FirstDroppedFile(data.urls());
  if (path.isEmpty() || !IsDocumentName(QFileInfo(path).fileName())) return {};
  return path;
}

Qt::DropAction OpenAction(Qt::DropActions possible) {
  if (possible & Qt::CopyAction) return Qt::CopyAction;
  if (possible & Qt::LinkAction) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

}  // namespace mwdrop

void TMW::Event_DropObject(const QString& path) {
  if (path.isEmpty()) return;
  if (!mwdrop::IsDocumentName(QFileInfo(path).fileName())) return;  // no message, no sound
  emit documentDropped(path);
}

bool TMW::takesFileDrag(const QDropEvent& drag) const {
  return !running_ && mwdrop::OpenAction(drag.possibleActions()) != Qt::IgnoreAction &&
         !mwdrop::DroppedDocument(*drag.mimeData()).isEmpty();
}

void TMW::answerFileDrag(QDropEvent& drag) const {
  if (takesFileDrag(drag)) {
    drag.setDropAction(mwdrop::OpenAction(drag.possibleActions()));
    drag.accept();
  } else {
    drag.ignore();
  }
}

void TMW::takeFileDrop(QDropEvent& drop) {
  // Checked again: a run may have started since the drag came in.
  if (!takesFileDrag(drop)) {
    drop.ignore();
    return;
  }
  drop.setDropAction(mwdrop::OpenAction(drop.possibleActions()));
  drop.accept();
  const QString path = mwdrop::DroppedDocument(*drop.mimeData());
  platform::guard("Event_DropObject", [&] { Event_DropObject(path); });
}

void TMW::dragEnterEvent(QDragEnterEvent* event) { answerFileDrag(*event); }

void TMW::dropEvent(QDropEvent* event) { takeFileDrop(*event); }
