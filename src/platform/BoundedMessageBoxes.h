#pragma once
#include "platform/MessageBoxes.h"

namespace platform {

// The boxes the program calls: each text is bounded for the screen (boundedText with
// kMessageLimits), then handed to the boxes in place (Qt's, or a test's fake). A box made from
// a line of megabytes then opens at once and keeps its buttons on the screen.
class BoundedMessageBoxes final : public MessageBoxes {
public:
  explicit BoundedMessageBoxes(MessageBoxes& (*boxes)()) : boxes_(boxes) {}

  void plain(const QString& text) override;
  void caution(const QString& title, const QString& text) override;
  void note(const QString& text) override;
  bool offer(const QString& text, const QString& explanation, const QString& actionButton,
             const QString& closeButton) override;
  SaveAnswer saveQuestion(const QString& message, const QString& explanation,
                          const QString& saveButton, const QString& dontSaveButton,
                          const QString& cancelButton) override;

private:
  MessageBoxes& (*boxes_)();
};

}  // namespace platform
