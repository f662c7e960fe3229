#pragma once
#include <QString>

// The texts shown in the main window's table of points (MW.LB).
int TableRowCount();
QString TableCellText(int row, int column);
