#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window goes on the screen and the picture that covers its background.

// Top-left corner that centres a window of this size on the available area, with room for
// a title bar above it. Not clamped to the area: a window wider than the area gets a
// negative left.
QPoint CentredPosition(const QRect& available, const QSize& window, int windowBarHeight);

// The part of a picture (pictureSize) that, scaled to the window, covers it while keeping the
// picture's proportions: the full width or height, the middle of the other direction.
// Both heights must be positive; otherwise the whole picture is returned.
QRect CoverSourceRect(const QSize& pictureSize, const QSize& windowSize);

// Makes the image the window's background, drawn from its top-left corner.
void SetWindowBackdrop(QWidget& window, const QImage& backdrop);
// The window's background picture, or a null image when it has none.
QImage WindowBackdrop(const QWidget& window);

// A picture of the given size filled by the source picture scaled to cover it (its middle
// part kept, proportions kept).
QImage CoverPicture(const QImage& source, const QSize& size);
