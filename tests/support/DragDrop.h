#pragma once
#include <QList>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <Qt>

#include <memory>

class QMimeData;
class QWidget;

// Drags as Qt delivers them to a widget, for the tests of what a widget takes and answers.
namespace dnd {

// What a drag over one widget came to.
struct Outcome {
  bool entered = false;  // the enter was taken
  bool moved = false;    // the move after it was taken
  bool dropped = false;  // the drop was taken
  Qt::DropAction action = Qt::IgnoreAction;  // what the drop told the source
};

// What the source offers, and the keys held (Shift asks a file manager for a move).
struct Offer {
  Qt::DropActions possible = Qt::CopyAction;
  Qt::KeyboardModifiers keys = Qt::NoModifier;
};

// Drags `data` over `target` and lets go, as Qt's drag does: the move arrives already taken
// when the enter was, and moves and the drop go to the widget that took the enter (none when no
// widget did). A refused drag ends with a leave instead of a drop. `at` is in target's
// coordinates.
Outcome DragOnto(QWidget* target, const QMimeData& data, Offer offer = {},
                 QPoint at = QPoint(3, 3));

// A drag of files as a file manager makes it: the list of URLs, and the same URLs as text.
std::unique_ptr<QMimeData> FileDrag(const QList<QUrl>& urls);

// A drag of text only.
std::unique_ptr<QMimeData> TextDrag(const QString& text);

}  // namespace dnd
