#pragma once

class QWidget;

// The Edit menu's commands, carried out on the text field or text area that has the focus.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Runs the command on target when it is a text widget (QLineEdit, QPlainTextEdit, QTextEdit);
// returns false when target is none of them. Clear deletes the selection only.
bool RunEditCommand(EditCommand command, QWidget* target);
