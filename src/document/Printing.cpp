// Printing the graph and the table. Both print nothing while no printer answered.
#include "app/App.h"
#include "calc/MW.h"
#include "document/TableCells.h"
#include "document/TablePrint.h"
#include "graph/FontSizeDlg.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

// A printer at 72 dots per inch on the kept page format, once the user confirmed the print
// dialog; nothing when the dialog was cancelled.
std::unique_ptr<QPrinter> confirmedPrinter(const QPageLayout& layout) {
  auto printer = std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  printer->setResolution(72);
  printer->setPageLayout(layout);
  QPrintDialog dialog(printer.get());
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

QSize surfaceSize(const QPrinter& printer) {
  return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

}  // namespace

void TApp::DoPrintImage() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  TWGraph& graph = WGraph();
  graph.DrawBackdrop();
  const QImage picture = graph.Cnvs->Backdrop;
  PtrSp->setOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  if (const auto printer = confirmedPrinter(*PtrSp))
    PrintPicture(*printer, picture, surfaceSize(*printer));
}

void TApp::DoPrintTable() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  const std::int32_t textSize = AskTableTextSize();
  const auto printer = confirmedPrinter(*PtrSp);
  if (!printer) return;
  TablePrintJob job;
  job.title = MW().TitreShort;
  job.rowCount = TableRowCount();
  job.cell = TableCellText;
  job.textSize = textSize;
  job.printableHeight = PrintableHeightInPixels;
  job.surfaceWidth = surfaceSize(*printer).width();
  PrintTable(*printer, job);
}
