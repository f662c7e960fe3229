#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

// The CSV table: "x;" and the function text, then one line "x;f(x)" per row, each line ending
// in "\n"; nothing is quoted. cell(row, column) gives the texts shown in the table.
QByteArray TableCsv(const QString& functionText, int rowCount,
                    const std::function<QString(int, int)>& cell);
