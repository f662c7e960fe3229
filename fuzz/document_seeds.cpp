// Writes starting documents for the document fuzz target into the folder given: version 3
// files as the program writes them, and the shorter versions 1 and 2 cut from them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstdio>

#include "document/DocumentCodec.h"

namespace {

void write(const QString& folder, int number, const QByteArray& bytes) {
  QFile file(folder + QStringLiteral("/seed-%1.oRd").arg(number));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::perror("seed");
}

QByteArray withVersion(QByteArray bytes, qint32 version) {
  qToLittleEndian<qint32>(version, bytes.data() + 4);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  document::DocumentData plain;
  plain.Function = QStringLiteral("Sin(x)");
  document::DocumentData styled = plain;
  styled.NbrPoints = 2000;
  styled.XminField = -0.5;
  styled.AutoMargin = false;
  styled.AxisColor = 0x102030;
  styled.StrokeThickness = 7;
  styled.Function = QStringLiteral("Function f(x As Double) As Double\r  Return x ^ 2 - 1 ' é\rEnd Function");

  int n = 0;
  for (const auto& doc : {plain, styled}) {
    const QByteArray v3 = document::EncodeDocument(doc);
    write(folder, ++n, v3);
    // Version 2 lacks the number of points and the interval (4 + 8 + 8 bytes after the header).
    write(folder, ++n, withVersion(v3.left(8) + v3.mid(28), 2));
    // Version 1 holds only the function text: its length and its bytes, at the end.
    const qsizetype textBytes = 4 + doc.Function.toUtf8().size();
    write(folder, ++n, withVersion(v3.left(8) + v3.right(textBytes), 1));
  }
  return 0;
}
