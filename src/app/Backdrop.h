#pragma once
#include <QImage>

class QWidget;

// Makes the image the window's background, drawn from its top-left corner.
void SetWindowBackdrop(QWidget& window, const QImage& backdrop);
// The window's background picture, or a null image when it has none.
QImage WindowBackdrop(const QWidget& window);

// A picture of the given size filled by the source picture scaled to cover it (its middle
// part kept, proportions kept).
QImage CoverPicture(const QImage& source, const QSize& size);
