#include "Platform.h"

#include <QIODevice>
#include <QPageSetupDialog>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>

namespace platform {
namespace {

std::unique_ptr<QPrinter> defaultPrinterAt72Dpi() {
  auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer->setResolution(72);
  return printer;
}

// Passes every write on to the file and remembers the first one that failed: the PDF writer
// never looks at what its writes gave.
class WriteWatch final : public QIODevice {
public:
  explicit WriteWatch(QIODevice& target) : target_(target) { open(QIODevice::WriteOnly); }
  bool failed() const { return failed_; }
  int systemError() const { return error_; }

protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 len) override {
    if (failed_) return -1;
    errno = 0;
    if (target_.write(data, len) == len) return len;
    failed_ = true;
    error_ = errno;
    return -1;
  }

private:
  QIODevice& target_;
  bool failed_ = false;
  int error_ = 0;
};

class PdfFilePrintJob final : public PrintJob {
public:
  PdfFilePrintJob(const QString& path, const QPageLayout& layout, const QString& title)
      : path_(path), file_(savingFiles().create(path)) {
    if (!file_->open()) {
      error_ = file_->systemError();
      file_->cancel();
      return;
    }
    watch_ = std::make_unique<WriteWatch>(file_->device());
    writer_ = std::make_unique<QPdfWriter>(watch_.get());
    writer_->setResolution(72);
    writer_->setPageLayout(layout);
    writer_->setTitle(title);
  }

  QPagedPaintDevice* device() override { return writer_.get(); }
  QString destination() const override { return path_; }

  bool finish() override {
    if (!writer_) return false;
    if (watch_->failed()) return fail(watch_->systemError());
    // Flushed on its own first: a commit after a failed buffered flush would still rename.
    if (!file_->flush()) return fail(file_->systemError());
    if (!file_->commit()) return fail(file_->systemError());
    return true;
  }
  void cancel() override { file_->cancel(); }
  int systemError() const override { return error_; }

private:
  bool fail(int systemError) {
    error_ = systemError;
    file_->cancel();
    return false;
  }

  QString path_;
  std::unique_ptr<SavingFile> file_;
  std::unique_ptr<WriteWatch> watch_;
  std::unique_ptr<QPdfWriter> writer_;  // declared last: it goes before the device it writes to
  int error_ = 0;
};

// A job for a real printer: the system spools it; the printer's state tells a job that could
// not be handed over.
class PrinterPrintJob final : public PrintJob {
public:
  explicit PrinterPrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
  QPagedPaintDevice* device() override { return printer_.get(); }
  QString destination() const override { return printer_->printerName(); }
  bool finish() override { return printer_->printerState() != QPrinter::Error; }
  void cancel() override { printer_->abort(); }
  int systemError() const override { return 0; }

private:
  std::unique_ptr<QPrinter> printer_;
};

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

  std::unique_ptr<PrintJob> print(QPageLayout& layout) override {
    auto printer = defaultPrinterAt72Dpi();
    printer->setPageLayout(layout);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    layout = printer->pageLayout();
    // Printing into a file goes through the checked saving file, so a full disk is seen and
    // leaves no broken file; Qt's own PDF output never tells a failed write.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
      return makePdfFilePrintJob(printer->outputFileName(), layout, printer->docName());
    return std::make_unique<PrinterPrintJob>(std::move(printer));
  }
};

}  // namespace

std::unique_ptr<PrintJob> makePdfFilePrintJob(const QString& path, const QPageLayout& layout,
                                              const QString& title) {
  return std::make_unique<PdfFilePrintJob>(path, layout, title);
}

std::unique_ptr<Printers> makeQtPrinters() { return std::make_unique<QtPrinters>(); }

}  // namespace platform
