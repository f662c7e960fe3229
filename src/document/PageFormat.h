#pragma once
#include <QPageLayout>

#include <cstdint>
#include <optional>

// The sizes the program keeps from its page format, in dots at the format's resolution.
struct PageFormatValues {
  bool printerExist = false;
  std::int32_t pageTop = 0, pageLeft = 0, pageHeight = 0, pageWidth = 0;
  std::int32_t printableHeight = 0, printableWidth = 0;
  std::int32_t horizontalResolution = 72, verticalResolution = 72;
  double hPixelsPerMM = 72 / 25.4, vPixelsPerMM = 72 / 25.4;
};

// What the start-up takes from a portrait page format at 72 dots per inch: the sizes as they
// are for orientation 1, exchanged for any other; without a format (no printer) the page used
// without a printer, 559 x 783 in portrait and 783 x 559 in landscape (orientation 2).
// `kept` holds the sizes a failed query must leave as they were.
PageFormatValues DefaultPageFormat(const std::optional<QPageLayout>& portrait,
                                   std::int32_t orientation, const PageFormatValues& kept);

// What the page setup takes from the format the user confirmed, as reported.
PageFormatValues ConfirmedPageFormat(const QPageLayout& layout);

// The page format used without a printer after a cancelled or failed page setup: landscape.
PageFormatValues FallbackPageFormat(const PageFormatValues& kept);

// Turns the kept page format to the orientation (1 portrait, 2 landscape) and gives the
// printable height in pixels at 72 dpi that paginates the printed table. Without a printer
// (or without a page format) the page used is the 72-dpi page: 559 x 783 portrait,
// 783 x 559 landscape.
std::int32_t ApplyOrientation(bool printerExist, std::int32_t orientation, QPageLayout* layout);
