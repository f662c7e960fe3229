#include "app/App.h"
#include "document/PageFormat.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <stdexcept>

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

// "A printer answered" is a default printer existing.
QPrinterInfo requirePrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) throw std::runtime_error("no printer");
  return info;
}

}  // namespace

void TApp::DefaultPrinter() {
  PrinterExist = false;
  std::optional<QPageLayout> portrait;
  try {
    const QPrinterInfo info = requirePrinter();
    if (!PtrSp) {
      QPrinter printer(info, QPrinter::HighResolution);
      printer.setResolution(72);
      PtrSp = std::make_unique<QPageLayout>(printer.pageLayout());
    }
    PtrSp->setOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPageLayout read = *PtrSp;
    read.setOrientation(QPageLayout::Portrait);
    portrait = read;
  } catch (const std::exception&) {
    portrait.reset();
  }
  store(*this, DefaultPageFormat(portrait, Orientation, current(*this)));
}

void TApp::PrinterSetUp() {
  PrinterExist = false;
  PageFormatValues v = current(*this);
  v.printerExist = false;
  try {
    const QPrinterInfo info = requirePrinter();
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(72);
    if (PtrSp) printer.setPageLayout(*PtrSp);
    else PtrSp = std::make_unique<QPageLayout>(printer.pageLayout());
    QPageSetupDialog dialog(&printer);
    if (dialog.exec() == QDialog::Accepted) {
      *PtrSp = printer.pageLayout();
      store(*this, ConfirmedPageFormat(*PtrSp));
      Orientation = PtrSp->orientation() == QPageLayout::Landscape ? 2 : 1;
      return;
    }
  } catch (const std::exception&) {
  }
  // Cancelled or no printer: the landscape page used without a printer.
  store(*this, FallbackPageFormat(v));
  Orientation = 2;
}
