/*
 * Shows the message boxes with QMessageBox, modal over the active window, with each text set as
 * plain text. The choice boxes add their own buttons and map the one clicked to a result.
 */
#include "Platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// Texts carry file names and script lines: never let Qt read them as HTML.
void runPlain(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

class QtMessageBoxes final : public MessageBoxes {
public:
  void plain(const QString& text) override {
    // Plain and note boxes are titled with the application name; a caution takes the caller's
    // title.
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    runPlain(box);
  }
  void caution(const QString& title, const QString& text) override {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    runPlain(box);
  }
  void note(const QString& text) override {
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    runPlain(box);
  }
  bool offer(const QString& text, const QString& explanation, const QString& actionButton,
             const QString& closeButton) override {
    // One plain text: the informative part of a box would read rich text from the feed.
    QMessageBox box(QMessageBox::Information, QApplication::applicationName(),
                    text + QStringLiteral("\n\n") + explanation, QMessageBox::NoButton,
                    QApplication::activeWindow());
    QPushButton* action = box.addButton(actionButton, QMessageBox::AcceptRole);
    QPushButton* close = box.addButton(closeButton, QMessageBox::RejectRole);
    // Enter chooses the action. Escape or closing the window goes to the close button, so any way
    // out other than the action gives false.
    box.setDefaultButton(action);
    box.setEscapeButton(close);
    runPlain(box);
    return box.clickedButton() == action;
  }
  SaveAnswer saveQuestion(const QString& message, const QString& explanation,
                          const QString& saveButton, const QString& dontSaveButton,
                          const QString& cancelButton) override {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), message,
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setInformativeText(explanation);
    QPushButton* save = box.addButton(saveButton, QMessageBox::AcceptRole);
    // DestructiveRole lets the style place Don't Save by the platform's rule for destructive
    // buttons.
    QPushButton* dontSave = box.addButton(dontSaveButton, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(cancelButton, QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    runPlain(box);
    // Checked in order, Save first and then Don't Save. Escape, the window's close and Cancel all
    // give Cancel.
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == dontSave) return SaveAnswer::DontSave;
    return SaveAnswer::Cancel;
  }
};

}  // namespace

std::unique_ptr<MessageBoxes> makeQtMessageBoxes() { return std::make_unique<QtMessageBoxes>(); }

}  // namespace platform
