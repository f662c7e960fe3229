#pragma once
#include <QFont>

// The program's one rule for a text size. The windows' geometry was set at 72 dpi, where a
// point is a pixel, and their labels are sized in pixels: a size n > 0 is n pixels high on
// every screen (set as points it would grow by a third at 96 dpi and be cut). A size of 0 or
// less is the toolkit's default font size. On a 72 dpi printer point and pixel agree.
namespace platform {

void SetTextSize(QFont& font, double size);

// `base` with the text size applied.
QFont WithTextSize(QFont base, double size);

}  // namespace platform
