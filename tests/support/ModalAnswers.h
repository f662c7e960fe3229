#pragma once
#include <QObject>

#include <memory>

// Printing the table asks its text size in a modal dialog first. While the returned object
// lives, OK is pressed in that dialog each time it is the active modal window, so tests of the
// printing road run through it with the preset size.
std::unique_ptr<QObject> AnswerFontSizeWithOk();
// The same with Cancel, which prints on with the preset size.
std::unique_ptr<QObject> AnswerFontSizeWithCancel();
