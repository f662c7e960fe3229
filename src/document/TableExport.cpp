#include "document/TableExport.h"

QByteArray TableCsv(const QString& functionText, int rowCount,
                    const std::function<QString(int, int)>& cell) {
  QByteArray out = "x;" + functionText.toUtf8() + '\n';
  for (int i = 0; i < rowCount; ++i) {
    out += cell(i, 0).toUtf8();
    out += ';';
    out += cell(i, 1).toUtf8();
    out += '\n';
  }
  return out;
}
