#pragma once
#include <QPagedPaintDevice>

#include <memory>

class TApp;

// The print dialog on the kept page format. After OK the paper chosen there becomes the kept
// format (sizes and orientation of `App` included) and the device prints on it; nullptr when
// the dialog was cancelled or no page format exists.
std::unique_ptr<QPagedPaintDevice> OpenPrintJob(TApp& app);
