#include "Platform.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace platform {
namespace {

std::unique_ptr<QPrinter> defaultPrinterAt72Dpi() {
  auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer->setResolution(72);
  return printer;
}

class QtPrinters final : public Printers {
public:
  std::optional<QPageLayout> defaultPage() override {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(72);
    // The printer object starts from Qt's own default paper; the printer's may differ (Letter).
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid()) printer.setPageSize(paper);
    QPageLayout layout = printer.pageLayout();
    layout.setOrientation(QPageLayout::Portrait);
    return layout;
  }

  bool pageSetup(QPageLayout& layout) override {
    const auto printer = defaultPrinterAt72Dpi();
    printer->setPageLayout(layout);
    QPageSetupDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return false;
    layout = printer->pageLayout();
    return true;
  }

  std::unique_ptr<QPagedPaintDevice> print(QPageLayout& layout) override {
    auto printer = defaultPrinterAt72Dpi();
    printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    layout = printer->pageLayout();
    return printer;
  }
};

}  // namespace

std::unique_ptr<Printers> makeQtPrinters() { return std::make_unique<QtPrinters>(); }

}  // namespace platform
