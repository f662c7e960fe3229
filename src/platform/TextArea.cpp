/*
 * Helpers behind the guarded text areas: they check whether pasted or dropped data carries any
 * format and answer a drag of files with FileDropAction.
 */
#include "platform/TextArea.h"

#include <QMimeData>

#include "platform/FileDropAction.h"

namespace platform {

namespace {

bool CarriesFiles(const QDropEvent& drag) {
  const QMimeData* data = drag.mimeData();
  return data != nullptr && data->hasUrls();
}

}  // namespace

bool CarriesFormats(const QMimeData* data) { return data != nullptr && !data->formats().isEmpty(); }

bool RefusesFileDrop(const QDropEvent& drop) {
  return CarriesFiles(drop) && FileDropAction(drop.possibleActions()) == Qt::IgnoreAction;
}

void AnswerFileDrag(QDropEvent& drag) {
  // Only a drag the text control already accepted and that carries URLs is changed; text drags
  // keep the control's own answer.
  if (!drag.isAccepted() || !CarriesFiles(drag)) return;
  const Qt::DropAction action = FileDropAction(drag.possibleActions());
  if (action == Qt::IgnoreAction) {
    drag.ignore();
  } else {
    drag.setDropAction(action);
  }
}

}  // namespace platform
