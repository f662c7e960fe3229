// The two exports: the table of points as CSV and the graph as a JPEG picture. Neither
// touches the document, the recent list, the preferences or the menus.
#include "app/App.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "app/FileErrorCode.h"
#include "document/SuggestedName.h"
#include "document/TableCells.h"
#include "document/TableExport.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPlainTextEdit>
#include <QSaveFile>

#include <optional>
#include <stdexcept>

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

void TApp::SaveTable(const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    AfficheFileError(path, FileCreationErrorCode(path));
    return;
  }
  // Written to a temporary file and renamed at the end: a failed write leaves no half table.
  if (!WriteTableCsv(file, MW().EFFonction->toPlainText(), TableRowCount(), TableCellText) ||
      !file.commit()) {
    file.cancelWriting();
    AfficheFileError(path, -36);
  }
}

void TApp::SavePicture(const QString& path) {
  TWGraph& graph = WGraph();
  graph.DrawBackdrop();
  bool written = false;
  const QImage& picture = graph.Cnvs->Backdrop;
  if (!picture.isNull()) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      QImageWriter writer(&file, "jpeg");
      writer.setQuality(100);
      written = writer.write(picture) && file.commit();
      if (!written) file.cancelWriting();
    }
  }
  if (!written)
    platform::messages().plain(RovezBasic::WriteFileError + QLatin1Char('(') +
                               QFileInfo(path).fileName() + QLatin1Char(')'));
}
