#pragma once
#include "platform/Printers.h"

#include <functional>

// Paints the pages of a job; false when the device could not be painted on.
using PagePainter = std::function<bool(QPagedPaintDevice&)>;

// Paints the job and sends it out. Gives 0 when it went out whole, else the file error code
// (document/FileErrorCode.h) of the failure; the job is then dropped, and a job printed into a
// file leaves no file behind (a former file of that name stays whole).
int PrintJobChecked(platform::PrintJob& job, const PagePainter& paint);
