// The two exports: the table of points as CSV and the graph as a JPEG picture. Neither
// touches the document, the recent list, the preferences or the menus.
#include "app/App.h"
#include "app/FileTypes.h"
#include "calc/Calc.h"
#include "calc/MW.h"
#include "document/CheckedWriter.h"
#include "document/TableCells.h"
#include "document/TableExport.h"
#include "graph/GraphCanvas.h"
#include "graph/WGraph.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QPlainTextEdit>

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
