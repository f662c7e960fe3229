#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

using TableCell = std::function<QString(int row, int column)>;

// The CSV table: "x;" and the function text, then one line "x;f(x)" per row, each line ending
// in "\n"; nothing is quoted. cell(row, column) gives the texts shown in the table.
// Written in pieces, so a table of millions of rows never sits whole in memory; false when
// the device refused a write.
bool WriteTableCsv(QIODevice& out, const QString& functionText, int rowCount, const TableCell& cell);

// The same table as one block of bytes (small tables, tests).
QByteArray TableCsv(const QString& functionText, int rowCount, const TableCell& cell);

// The texts shown in the main window's table of points (MW.LB).
int TableRowCount();
QString TableCellText(int row, int column);
