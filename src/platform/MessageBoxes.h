#pragma once
#include <QString>

namespace platform {

// Which button closed the three-button save question.
enum class SaveAnswer { Save, DontSave, Cancel };

// Modal message boxes. Every box of the program goes through here so tests can answer them.
class MessageBoxes {
public:
  virtual ~MessageBoxes() = default;
  // A plain modal box with a text and an OK button.
  virtual void plain(const QString& text) = 0;
  // A caution box with a title.
  virtual void caution(const QString& title, const QString& text) = 0;
  // An informational note.
  virtual void note(const QString& text) = 0;
  // A note with an explanation and two buttons; true when the action button was chosen.
  // A box that cannot offer a choice shows the note and answers with the close button.
  virtual bool offer(const QString& text, const QString& explanation, const QString& actionButton,
                     const QString& closeButton) {
    note(text + QStringLiteral("\n\n") + explanation);
    return false;
  }
  // Caution icon, message, explanation and three buttons; the action button is the default.
  virtual SaveAnswer saveQuestion(const QString& message, const QString& explanation,
                                  const QString& saveButton, const QString& dontSaveButton,
                                  const QString& cancelButton) = 0;
};

}  // namespace platform
