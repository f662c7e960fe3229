#include "app/App.h"
#include "document/PageFormat.h"
#include "document/PrintJob.h"
#include "platform/Platform.h"

#include <QPageLayout>

namespace {

PageFormatValues current(const TApp& a) {
  PageFormatValues v;
  v.printerExist = a.PrinterExist;
  v.pageTop = a.PageTop;
  v.pageLeft = a.PageLeft;
  v.pageHeight = a.PageHeight;
  v.pageWidth = a.PageWidth;
  v.printableHeight = a.PrintableHeightInPixels;
  v.printableWidth = a.PrintableWidthInPixels;
  v.horizontalResolution = a.HorizontalResolution;
  v.verticalResolution = a.VerticalResolution;
  return v;
}

void store(TApp& a, const PageFormatValues& v) {
  a.PrinterExist = v.printerExist;
  a.PageTop = v.pageTop;
  a.PageLeft = v.pageLeft;
  a.PageHeight = v.pageHeight;
  a.PageWidth = v.pageWidth;
  a.PrintableHeightInPixels = v.printableHeight;
  a.PrintableWidthInPixels = v.printableWidth;
  a.HorizontalResolution = v.horizontalResolution;
  a.VerticalResolution = v.verticalResolution;
  a.HPixelsPerMM = a.HorizontalResolution / 25.4;
  a.VPixelsPerMM = a.VerticalResolution / 25.4;
}

QPageLayout::Orientation orientationFor(std::int32_t orientation) {
  return orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

// "A printer answered" is a default printer existing; its own default paper is the start,
// so that a Letter printer is not handed an A4 page.
void TApp::DefaultPrinter() {
  PrinterExist = false;
  std::optional<QPageLayout> portrait;
  if (const auto page = platform::printers().defaultPage()) {
    if (!PtrSp) PtrSp = std::make_unique<QPageLayout>(*page);
    PtrSp->setOrientation(orientationFor(Orientation));
    QPageLayout read = *PtrSp;
    read.setOrientation(QPageLayout::Portrait);
    portrait = read;
  }
  store(*this, DefaultPageFormat(portrait, Orientation, current(*this)));
}

void TApp::PrinterSetUp() {
  PrinterExist = false;
  PageFormatValues kept = current(*this);
  kept.printerExist = false;
  if (const auto page = platform::printers().defaultPage()) {
    if (!PtrSp) PtrSp = std::make_unique<QPageLayout>(*page);
    if (platform::printers().pageSetup(*PtrSp)) {
      store(*this, ConfirmedPageFormat(*PtrSp));
      Orientation = PtrSp->orientation() == QPageLayout::Landscape ? 2 : 1;
      return;
    }
  }
  // Cancelled or no printer: the landscape page used without a printer.
  store(*this, FallbackPageFormat(kept));
  Orientation = 2;
}

std::unique_ptr<QPagedPaintDevice> OpenPrintJob(TApp& app) {
  if (!app.PtrSp) return nullptr;
  auto device = platform::printers().print(*app.PtrSp);
  if (!device) return nullptr;
  // The paper chosen in the print dialog is the one printed: keep it, so the table's page
  // breaks and foot follow that paper.
  store(app, ConfirmedPageFormat(*app.PtrSp));
  app.Orientation = app.PtrSp->orientation() == QPageLayout::Landscape ? 2 : 1;
  return device;
}
