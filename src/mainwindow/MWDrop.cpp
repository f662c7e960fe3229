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

}  // namespace mwdrop

void TMW::Event_DropObject(const QString& path) {
  if (path.isEmpty()) return;
  if (!mwdrop::IsDocumentName(QFileInfo(path).fileName())) return;  // no message, no sound
  emit documentDropped(path);
}

void TMW::dragEnterEvent(QDragEnterEvent* event) {
  // Documents only, and not while a script runs.
  const QString path = mwdrop::FirstDroppedFile(event->mimeData()->urls());
  if (!running_ && !path.isEmpty() && mwdrop::IsDocumentName(QFileInfo(path).fileName())) {
    event->acceptProposedAction();
  }
}

void TMW::dropEvent(QDropEvent* event) {
  const QString path = mwdrop::FirstDroppedFile(event->mimeData()->urls());
  event->acceptProposedAction();
  platform::guard("Event_DropObject", [&] { Event_DropObject(path); });
}
