// The application object's exports, printing and page format.

#include "app/App.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "document/CheckedPrint.h"
#include "document/CheckedWriter.h"
#include "document/PageFormat.h"
#include "document/TableExport.h"
#include "document/TablePrint.h"
#include "graph/FontSizeDlg.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPlainTextEdit>

#include <memory>
#include <optional>
#include <stdexcept>

// The print dialog on the kept page format. After OK the paper chosen there becomes the kept
// format (sizes and orientation of `App` included) and the job prints on it; nullptr when the
// dialog was cancelled or no page format exists.
std::unique_ptr<platform::PrintJob> OpenPrintJob(TApp& app);

// The two exports: the table of points as CSV and the graph as a JPEG picture. Neither
// touches the document, the recent list, the preferences or the menus.
namespace {

std::optional<QString> askDestination(const FileType* type) {
  if (!type) throw std::runtime_error("Nil object: file type");
  return platform::fileDialogs().saveFile(Calc::StrSaveLocation, Calc::StrSaveAction,
                                          SuggestedName(Calc::CurrentFileName, type->extension),
                                          type->name, type->extension);
}

}  // namespace

void TApp::SaveAsCSV() {
  if (const auto chosen = askDestination(Table::Text())) SaveTable(*chosen);
}

void TApp::SaveAsPicture() {
  if (const auto chosen = askDestination(MyPict::jpg())) SavePicture(*chosen);
}

// A failed write is reported by its code and leaves the old file whole.
void TApp::SaveTable(const QString& path) {
  const QString function = MW().EFFonction->toPlainText();
  AfficheFileError(path, WriteFileChecked(path, [&function](QIODevice& out) {
                     return WriteTableCsv(out, function, TableRowCount(), TableCellText);
                   }));
}

void TApp::SavePicture(const QString& path) {
  TWGraph& graph = WGraph();
  graph.DrawBackdrop();
  // Encoded first: a picture the encoder refuses is the write error, a file that cannot be
  // written the file error with its code.
  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(100);
  const QImage& picture = graph.Cnvs->Backdrop;
  if (picture.isNull() || !writer.write(picture)) {
    platform::messages().plain(RovezBasic::WriteFileError + QLatin1Char('(') +
                               QFileInfo(path).fileName() + QLatin1Char(')'));
    return;
  }
  AfficheFileError(path, WriteFileChecked(path, jpeg));
}

// Printing the graph and the table. Both print nothing while no printer answered.
namespace {

// The printable area of the kept format, which OpenPrintJob made the paper being printed.
QSize surfaceSize(const QPageLayout& layout) { return layout.paintRectPixels(72).size(); }

}  // namespace

void TApp::DoPrintImage() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  TWGraph& graph = WGraph();
  graph.DrawBackdrop();
  const QImage picture = graph.Cnvs->Backdrop;
  PtrSp->setOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  const auto job = OpenPrintJob(*this);
  if (!job) return;
  const QSize surface = surfaceSize(*PtrSp);
  // A job that could not be written whole is reported by its code and leaves no file.
  AfficheFileError(job->destination(), PrintJobChecked(*job, [&](QPagedPaintDevice& device) {
                     return PrintPicture(device, picture, surface);
                   }));
}

void TApp::DoPrintTable() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  const std::int32_t textSize = AskTableTextSize();
  const auto job = OpenPrintJob(*this);
  if (!job) return;
  TablePrintJob table;
  table.title = MW().TitreShort;
  table.rowCount = TableRowCount();
  table.cell = TableCellText;
  table.textSize = textSize;
  table.printableHeight = PrintableHeightInPixels;
  table.surfaceWidth = surfaceSize(*PtrSp).width();
  AfficheFileError(job->destination(), PrintJobChecked(*job, [&table](QPagedPaintDevice& device) {
                     return PrintTable(device, table) > 0;
                   }));
}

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

std::unique_ptr<platform::PrintJob> OpenPrintJob(TApp& app) {
  if (!app.PtrSp) return nullptr;
  auto job = platform::printers().print(*app.PtrSp);
  if (!job) return nullptr;
  // The paper chosen in the print dialog is the one printed: keep it, so the table's page
  // breaks and foot follow that paper.
  store(app, ConfirmedPageFormat(*app.PtrSp));
  app.Orientation = app.PtrSp->orientation() == QPageLayout::Landscape ? 2 : 1;
  return job;
}
