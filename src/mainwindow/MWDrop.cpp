/*
 * Decides which file drags the main window takes. Only the first URL counts, it must be a local
 * file, and its file name must end in ".oRd" in any letter case. Both the drag answer and the drop
 * go through answerFileDrag, and the drop is answered again before documentDropped is emitted.
 */
#include "mainwindow/MW.h"


#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

#include "platform/FileDropAction.h"
#include "platform/Guard.h"
#include "text/Strings.h"

namespace mwdrop {

bool IsDocumentName(const QString& displayName) {
  // For example "plot.ORD" gives ".ORD", which matches; "a.txt" gives ".txt", which does not.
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

}  // namespace mwdrop

void TMW::Event_DropObject(const QString& path) {
  if (path.isEmpty()) return;
  if (!mwdrop::IsDocumentName(QFileInfo(path).fileName())) return;  // no message, no sound
  emit documentDropped(path);
}

// While a script runs, or when no drop action is possible, the drag is ignored without looking at
// its data. The empty result tells the caller that nothing was taken.
QString TMW::answerFileDrag(QDropEvent& drag) const {
  const Qt::DropAction action = platform::FileDropAction(drag.possibleActions());
  const QString path = running_ || action == Qt::IgnoreAction
                           ? QString()
                           : mwdrop::DroppedDocument(*drag.mimeData());
  if (path.isEmpty()) {
    drag.ignore();
  } else {
    drag.setDropAction(action);
    drag.accept();
  }
  return path;
}

void TMW::takeFileDrop(QDropEvent& drop) {
  // Answered again: a run may have started since the drag came in.
  const QString path = answerFileDrag(drop);
  if (path.isEmpty()) return;
  // Event_DropObject checks the name again, so a direct call with any other path emits nothing.
  platform::guard("Event_DropObject", [&] { Event_DropObject(path); });
}

void TMW::dragEnterEvent(QDragEnterEvent* event) { answerFileDrag(*event); }

void TMW::dropEvent(QDropEvent* event) { takeFileDrop(*event); }
