#include "ui/MainMenuBar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

bool onLineEdit(EditCommand command, QLineEdit* e) {
  switch (command) {
    case EditCommand::Undo: e->undo(); break;
    case EditCommand::Cut: e->cut(); break;
    case EditCommand::Copy: e->copy(); break;
    case EditCommand::Paste: e->paste(); break;
    case EditCommand::Clear:
      if (e->hasSelectedText() && !e->isReadOnly()) e->del();
      break;
    case EditCommand::SelectAll: e->selectAll(); break;
  }
  return true;
}

template <class TextArea>
bool onTextArea(EditCommand command, TextArea* e) {
  switch (command) {
    case EditCommand::Undo: e->undo(); break;
    case EditCommand::Cut: e->cut(); break;
    case EditCommand::Copy: e->copy(); break;
    case EditCommand::Paste: e->paste(); break;
    case EditCommand::Clear:
      if (!e->isReadOnly()) {
        QTextCursor c = e->textCursor();
        c.removeSelectedText();
        e->setTextCursor(c);
      }
      break;
    case EditCommand::SelectAll: e->selectAll(); break;
  }
  return true;
}

}  // namespace

bool RunEditCommand(EditCommand command, QWidget* target) {
  if (!target) return false;
  if (auto* e = qobject_cast<QLineEdit*>(target)) return onLineEdit(command, e);
  if (auto* e = qobject_cast<QPlainTextEdit*>(target)) return onTextArea(command, e);
  if (auto* e = qobject_cast<QTextEdit*>(target)) return onTextArea(command, e);
  // The viewport of a text area can hold the focus in some styles.
  if (QWidget* parent = target->parentWidget()) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(parent)) return onTextArea(command, e);
    if (auto* e = qobject_cast<QTextEdit*>(parent)) return onTextArea(command, e);
  }
  return false;
}
