// Printing the graph and the table. Both print nothing while no printer answered.
#include "app/App.h"
#include "document/PrintLayout.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"
#include "platform/Platform.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

void TApp::DoPrintImage() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist || !PtrSp) return;
  TWGraph& graph = WGraph();
  graph.DrawBackdrop();
  const QImage picture = graph.Cnvs->Backdrop;
  PtrSp->setOrientation(Orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::ScreenResolution);
  printer.setPageLayout(*PtrSp);
  QPrintDialog dialog(&printer);
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QRect surface = printer.pageLayout().paintRectPixels(printer.resolution());
  const QRect target =
      FitPictureOnPage(picture.width(), picture.height(), surface.width(), surface.height());
  if (!target.isEmpty()) painter.drawImage(target, picture, picture.rect());
  painter.end();
}

void TApp::DoPrintTable() {
  if (!PtrSp) PrinterSetUp();
  if (!PrinterExist) return;
  // The table's printing comes with the text-size dialog of the graph window.
  platform::messages().plain(QStringLiteral("Printing the table is not available in this version yet."));
}
