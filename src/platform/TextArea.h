#pragma once
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

// Every editable text area of the program is made as one of these.
namespace platform {

// True when `data` exists and carries at least one format. The X11 clipboard hands over data
// with none when nobody owns it, and Qt 6.4's text control reads the first format of what it is
// given without looking: a paste of that would end the program.
bool CarriesFormats(const QMimeData* data);

// A drop that carries files (URLs) and offers neither a copy nor a link.
bool RefusesFileDrop(const QDropEvent& drop);

// Qt's text control takes a drag with the action its source proposed: a drag that carries files
// (URLs), once taken, is answered again with FileDropAction, or refused.
void AnswerFileDrag(QDropEvent& drag);

// A text area of kind `Area` (QPlainTextEdit or QTextEdit) that:
// - takes no data without formats: every road in (the Edit command, the keys, the middle
//   button's selection paste, a drop) meets at canInsertFromMimeData / insertFromMimeData;
// - answers a drag of files as a copy, never a move (FileDropAction); text drags are its own.
template <class Area>
class GuardedTextArea : public Area {
 public:
  using Area::Area;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return CarriesFormats(source) && Area::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (CarriesFormats(source)) Area::insertFromMimeData(source);
  }

  void dragEnterEvent(QDragEnterEvent* event) override {
    Area::dragEnterEvent(event);
    AnswerFileDrag(*event);
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    Area::dragMoveEvent(event);
    AnswerFileDrag(*event);
  }
  void dropEvent(QDropEvent* event) override {
    if (RefusesFileDrop(*event)) {
      event->ignore();  // refused before anything is inserted
      return;
    }
    Area::dropEvent(event);
    AnswerFileDrag(*event);
  }
};

using PlainTextArea = GuardedTextArea<QPlainTextEdit>;
using RichTextArea = GuardedTextArea<QTextEdit>;

}  // namespace platform
