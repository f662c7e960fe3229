#pragma once
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <memory>
#include <optional>

namespace platform {

// One print job on the paper chosen in the print dialog, at 72 dots per inch. Its result is
// known only once it is finished: a job printed into a file may still fail at its last bytes.
class PrintJob {
public:
  virtual ~PrintJob() = default;
  // The surface to paint on; nullptr when the job's file could not be created.
  virtual QPagedPaintDevice* device() = 0;
  // The file the job is written to, or the name of the printer.
  virtual QString destination() const = 0;
  // Sends the job once its painter has ended: true when it went out whole. A file that could
  // not be written whole is removed; a former file of that name stays as it was.
  virtual bool finish() = 0;
  // Drops the job: nothing is printed and no file is left.
  virtual void cancel() = 0;
  // The errno of the failure; 0 when the system gave none.
  virtual int systemError() const = 0;
};

// The default printer and its dialogs. Page layouts are measured at 72 dots per inch.
class Printers {
public:
  virtual ~Printers() = default;
  // The default printer's default paper in portrait, with the margins it can print in;
  // nothing when no printer answers.
  virtual std::optional<QPageLayout> defaultPage() = 0;
  // The page-setup dialog on `layout`: OK writes the choice into it and gives true.
  virtual bool pageSetup(QPageLayout& layout) = 0;
  // The print dialog on `layout`: OK writes the paper chosen into it and gives the job that
  // prints on that paper; nullptr when cancelled.
  virtual std::unique_ptr<PrintJob> print(QPageLayout& layout) = 0;
};

// A job that writes a PDF file of `layout`'s paper at path, through savingFiles(): the file
// appears only when every byte was written.
std::unique_ptr<PrintJob> makePdfFilePrintJob(const QString& path, const QPageLayout& layout,
                                              const QString& title = QString());

}  // namespace platform
