#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>

// Top-left corner that centres a window of this size on the available area, with room for
// a title bar above it. Not clamped to the area: a window wider than the area gets a
// negative left.
QPoint CentredPosition(const QRect& available, const QSize& window, int windowBarHeight);

// The part of a picture (pictureSize) that, scaled to the window, covers it while keeping the
// picture's proportions: the full width or height, the middle of the other direction.
// Both heights must be positive; otherwise the whole picture is returned.
QRect CoverSourceRect(const QSize& pictureSize, const QSize& windowSize);
