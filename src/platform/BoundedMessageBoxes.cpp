/*
 * Each call bounds its texts for the screen and passes them on to the boxes that boxes_ returns.
 * That function is called anew every time, so boxes installed later are the ones reached. Messages
 * and explanations get kMessageLimits and a caution's title gets kTitleLimits; button labels pass
 * unchanged.
 */
#include "BoundedMessageBoxes.h"

#include "BoundedText.h"

namespace platform {
namespace {

QString shown(const QString& text) { return boundedText(text, kMessageLimits); }
QString shownTitle(const QString& title) { return boundedText(title, kTitleLimits); }

}  // namespace

void BoundedMessageBoxes::plain(const QString& text) { boxes_().plain(shown(text)); }

void BoundedMessageBoxes::caution(const QString& title, const QString& text) {
  boxes_().caution(shownTitle(title), shown(text));
}

void BoundedMessageBoxes::note(const QString& text) { boxes_().note(shown(text)); }

bool BoundedMessageBoxes::offer(const QString& text, const QString& explanation,
                                const QString& actionButton, const QString& closeButton) {
  // The text and the explanation are bounded separately, each to its own ten lines.
  return boxes_().offer(shown(text), shown(explanation), actionButton, closeButton);
}

SaveAnswer BoundedMessageBoxes::saveQuestion(const QString& message, const QString& explanation,
                                             const QString& saveButton,
                                             const QString& dontSaveButton,
                                             const QString& cancelButton) {
  return boxes_().saveQuestion(shown(message), shown(explanation), saveButton, dontSaveButton,
                               cancelButton);
}

}  // namespace platform
