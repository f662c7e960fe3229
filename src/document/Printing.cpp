// Printing the graph and the table. Both print nothing while no printer answered.
#include "app/App.h"
#include "calc/MW.h"
#include "document/PrintJob.h"
#include "document/TableCells.h"
#include "document/TablePrint.h"
#include "graph/FontSizeDlg.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"

#include <QPageLayout>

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
  if (const auto printer = OpenPrintJob(*this)) PrintPicture(*printer, picture, surfaceSize(*PtrSp));
}

void TApp::DoPrintTable() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  const std::int32_t textSize = AskTableTextSize();
  const auto printer = OpenPrintJob(*this);
  if (!printer) return;
  TablePrintJob job;
  job.title = MW().TitreShort;
  job.rowCount = TableRowCount();
  job.cell = TableCellText;
  job.textSize = textSize;
  job.printableHeight = PrintableHeightInPixels;
  job.surfaceWidth = surfaceSize(*PtrSp).width();
  PrintTable(*printer, job);
}
