#pragma once
#include <QRect>

#include <cstdint>

// Where the graph's picture goes on a print surface: as large as the surface allows with its
// proportions kept, centred. An empty picture or surface gives an empty rectangle.
QRect FitPictureOnPage(int pictureWidth, int pictureHeight, int surfaceWidth, int surfaceHeight);
