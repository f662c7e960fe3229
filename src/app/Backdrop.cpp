/*
 * Covers a window with a picture scaled to its current size.
 */
#include "app/App.h"
#include "app/Geometry.h"

#include <QWidget>

#include <stdexcept>

// A null pointer, a null image or no window throws.
void TApp::SetBgkPicture(const QImage* picture, QWidget* window) {
  if (!picture || picture->isNull() || !window)
    throw std::invalid_argument("A backdrop needs a picture and a window.");
  SetWindowBackdrop(*window, CoverPicture(*picture, window->size()));
}
