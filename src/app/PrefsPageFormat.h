#pragma once
#include <cstdint>

class QPageLayout;

// Turns the kept page format to the orientation (1 portrait, 2 landscape) and gives the
// printable height in pixels at 72 dpi that paginates the printed table. Without a printer
// (or without a page format) the page used is the 72-dpi page: 559 x 783 portrait,
// 783 x 559 landscape.
std::int32_t ApplyOrientation(bool printerExist, std::int32_t orientation, QPageLayout* layout);
