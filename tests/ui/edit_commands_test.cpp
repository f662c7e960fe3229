/*
 * RunEditCommand applies Clear, Cut, Copy, Paste, Undo or SelectAll to the widget it is given, for
 * line edits and plain text edits. Clear removes only the selection and can be undone. A read-only
 * area is left unchanged. Cut and Copy go through the clipboard, so text moves between the two
 * widget kinds. For other widgets or null it returns false and changes nothing.
 */
#include "ui/MainMenuBar.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(EditCommands, ClearDeletesTheSelectionOnly) {
  QLineEdit field(QStringLiteral("12345"));
  field.setCursorPosition(2);
  EXPECT_TRUE(RunEditCommand(EditCommand::Clear, &field));
  EXPECT_EQ(field.text(), QStringLiteral("12345"));  // nothing selected: nothing removed
  field.setSelection(1, 2);
  RunEditCommand(EditCommand::Clear, &field);
  EXPECT_EQ(field.text(), QStringLiteral("145"));
  RunEditCommand(EditCommand::Undo, &field);
  EXPECT_EQ(field.text(), QStringLiteral("12345"));
}

// Text cut from a line edit can be pasted into a plain text edit and back, because both commands
// use the shared clipboard.
TEST(EditCommands, CutAndPasteMoveTextBetweenFields) {
  QLineEdit from(QStringLiteral("sin(x)"));
  QPlainTextEdit to;
  RunEditCommand(EditCommand::SelectAll, &from);
  RunEditCommand(EditCommand::Cut, &from);
  EXPECT_TRUE(from.text().isEmpty());
  RunEditCommand(EditCommand::Paste, &to);
  EXPECT_EQ(to.toPlainText(), QStringLiteral("sin(x)"));
  RunEditCommand(EditCommand::SelectAll, &to);
  RunEditCommand(EditCommand::Copy, &to);
  RunEditCommand(EditCommand::Paste, &from);
  EXPECT_EQ(from.text(), QStringLiteral("sin(x)"));
}

TEST(EditCommands, AReadOnlyAreaIsNotCleared) {
  QPlainTextEdit area(QStringLiteral("fixed"));
  area.setReadOnly(true);
  RunEditCommand(EditCommand::SelectAll, &area);
  RunEditCommand(EditCommand::Clear, &area);
  EXPECT_EQ(area.toPlainText(), QStringLiteral("fixed"));
}

TEST(EditCommands, OtherWidgetsAreLeftAlone) {
  QPushButton button(QStringLiteral("Go"));
  EXPECT_FALSE(RunEditCommand(EditCommand::Paste, &button));
  EXPECT_FALSE(RunEditCommand(EditCommand::Paste, nullptr));
  EXPECT_EQ(button.text(), QStringLiteral("Go"));
}
