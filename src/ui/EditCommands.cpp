/*
 * Carries out the Edit menu's commands on a text widget. RunEditCommand finds the widget's type,
 * or its parent's when the focus sits on a viewport, and onEditor maps each command to that
 * widget's own method. The Clear command alone needs a helper per widget kind, one for line edits
 * and one for the two text-area classes.
 */
#include "ui/MainMenuBar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// QLineEdit::del removes the character after the cursor when nothing is selected, so the selection
// test keeps Clear from deleting anything then.
void clearSelection(QLineEdit* e) {
  if (e->hasSelectedText() && !e->isReadOnly()) e->del();
}

// The cursor is a copy: the selection is removed through it and it is written back so the widget's
// cursor and selection match; with no selection nothing is removed.
template <class TextArea>
void clearSelection(TextArea* e) {
  if (e->isReadOnly()) return;
  QTextCursor c = e->textCursor();
  c.removeSelectedText();
  e->setTextCursor(c);
}

template <class Editor>
bool onEditor(EditCommand command, Editor* e) {
  switch (command) {
    case EditCommand::Undo: e->undo(); break;
    case EditCommand::Cut: e->cut(); break;
    case EditCommand::Copy: e->copy(); break;
    case EditCommand::Paste: e->paste(); break;
    case EditCommand::Clear: clearSelection(e); break;
    case EditCommand::SelectAll: e->selectAll(); break;
  }
  // True whenever the widget type matched, even if the command changed nothing, such as Paste with
  // an empty clipboard.
  return true;
}

}  // namespace

// QPlainTextEdit and QTextEdit are separate classes, so each needs its own cast; a null target or
// a widget that is none of the three, nor a child of a text area, gives false.
bool RunEditCommand(EditCommand command, QWidget* target) {
  if (!target) return false;
  if (auto* e = qobject_cast<QLineEdit*>(target)) return onEditor(command, e);
  if (auto* e = qobject_cast<QPlainTextEdit*>(target)) return onEditor(command, e);
  if (auto* e = qobject_cast<QTextEdit*>(target)) return onEditor(command, e);
  // The viewport of a text area can hold the focus in some styles.
  if (QWidget* parent = target->parentWidget()) {
    if (auto* e = qobject_cast<QPlainTextEdit*>(parent)) return onEditor(command, e);
    if (auto* e = qobject_cast<QTextEdit*>(parent)) return onEditor(command, e);
  }
  return false;
}
