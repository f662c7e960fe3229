/*
 * Tests PointsTableModel, a two-column table that receives printed x;f(x) lines through appendRow
 * and returns them as cells, whole lines, colours and sign tags. Appended rows stay staged and are
 * invisible to rowCount until flush announces them as one rowsInserted batch. clear drops both
 * shown and staged rows with one reset, and reads outside the table come back empty. The later
 * cases use very long lines and a million rows. They check the cut display text, the whole-text
 * export through TableCsv, and how many bytes the model holds per row.
 */
#include "calc/PointsTableModel.h"
#include "document/TableExport.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSignalSpy>

#include <string>

namespace {

// Builds an x;f(x) line whose field lengths vary with i. For i = 14 it gives
// "+14.00000e+0;+111.5e-1": 14 % 7 = 0, 14 % 3 = 2 gives a plus, and 14 % 11 = 3 gives three ones.
std::string PointText(int i) {
  // Varying lengths so rows cross text block boundaries at odd places.
  return "+" + std::to_string(i) + ".00000e+" + std::to_string(i % 7) + ";" +
         (i % 3 == 0 ? "-" : "+") + std::string(static_cast<std::size_t>(i % 11), '1') +
         ".5e-1";
}

// A new model has two columns and no rows. setHeading takes a tab-separated pair and raises
// headerDataChanged once; with nothing after the tab, the second heading becomes empty instead of
// keeping the old text.
TEST(PointsTableModel, TwoCentredColumnsWithHeadings) {
  PointsTableModel model;
  EXPECT_EQ(model.columnCount(), 2);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("f(x)"));
  QSignalSpy headers(&model, &QAbstractItemModel::headerDataChanged);
  model.setHeading(QStringLiteral("x\tsin(x)"));
  EXPECT_EQ(headers.count(), 1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("x"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("sin(x)"));
  model.setHeading(QStringLiteral("x\t"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QString());
}

// The text before the semicolon fills column 0 and the text after it fills column 1; a line with
// no semicolon leaves column 1 empty.
TEST(PointsTableModel, CellsColoursAndTags) {
  PointsTableModel model;
  model.appendRow("-5.00000e+0;-9.27435e-1", true);
  model.appendRow("+0.00000e+0;+0.00000e+0", false);
  model.appendRow("hello", false);
  model.flush();
  ASSERT_EQ(model.rowCount(), 3);
  struct Case {
    int row, column;
    const char* text;
    QColor colour;
    const char* tag;
  };
  // The bool given to appendRow picks the f(x) look: true gives red and the tag "-", false gives
  // blue and "+". In every case here, x is black and untagged and every cell is centred.
  const Case cases[] = {
      {0, 0, "-5.00000e+0", Qt::black, ""}, {0, 1, "-9.27435e-1", Qt::red, "-"},
      {1, 0, "+0.00000e+0", Qt::black, ""}, {1, 1, "+0.00000e+0", Qt::blue, "+"},
      {2, 0, "hello", Qt::black, ""},       {2, 1, "", Qt::blue, "+"},
  };
  for (const Case& c : cases) {
    const QModelIndex i = model.index(c.row, c.column);
    EXPECT_EQ(model.data(i).toString(), QString::fromUtf8(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(model.cellText(c.row, c.column), QString::fromUtf8(c.text));
    EXPECT_EQ(model.data(i, Qt::ForegroundRole).value<QColor>(), c.colour)
        << c.row << "," << c.column;
    EXPECT_EQ(model.data(i, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::Alignment(Qt::AlignCenter));
    EXPECT_EQ(model.cellTag(c.row, c.column), QString::fromUtf8(c.tag));
  }
}

// Appends only stage rows. Each flush that finds staged rows raises one rowsInserted covering all
// of them, and a flush with none raises nothing.
TEST(PointsTableModel, RowsAreAnnouncedOncePerBatchAndClearedWithAReset) {
  PointsTableModel model;
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  for (int i = 0; i < 500; ++i) model.appendRow(PointText(i), false);
  EXPECT_EQ(model.rowCount(), 0);  // staged, not yet shown
  EXPECT_EQ(model.stagedRowCount(), 500);
  model.flush();
  for (int i = 500; i < 700; ++i) model.appendRow(PointText(i), false);
  model.flush();
  model.flush();  // nothing staged: no signal
  ASSERT_EQ(inserted.count(), 2);
  // Arguments 1 and 2 of rowsInserted are the first and last new rows, so the first 500 rows give
  // 0 and 499.
  EXPECT_EQ(inserted[0][1].toInt(), 0);
  EXPECT_EQ(inserted[0][2].toInt(), 499);
  EXPECT_EQ(inserted[1][1].toInt(), 500);
  EXPECT_EQ(inserted[1][2].toInt(), 699);
  EXPECT_EQ(model.rowCount(), 700);

  // clear also discards this staged row. After it, the only row flushed is "+1;-1", which reads
  // back as row 0.
  model.appendRow("staged;1", false);
  model.clear();
  EXPECT_EQ(reset.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(model.stagedRowCount(), 0);
  model.appendRow("+1;-1", true);
  model.flush();
  EXPECT_EQ(model.cellText(0, 1), QStringLiteral("-1"));
  EXPECT_TRUE(model.isNegative(0));
}

// Reads every row back to check order and content across the model's text blocks. The rows are
// 200000 varied lines, an empty line, a 3 MiB line and a short line after it. Rows n + 3 and -1
// lie outside the table.
TEST(PointsTableModel, EveryRowReadsBackAcrossBlocks) {
  PointsTableModel model;
  const int n = 200000;
  for (int i = 0; i < n; ++i) model.appendRow(PointText(i), i % 3 == 0);
  model.appendRow("", false);  // an empty printed line
  model.appendRow(std::string(3 << 20, 'z'), true);  // longer than a text block
  model.appendRow("after;big", false);
  model.flush();
  ASSERT_EQ(model.rowCount(), n + 3);
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(model.lineText(i), PointText(i)) << i;
    ASSERT_EQ(model.isNegative(i), i % 3 == 0) << i;
  }
  EXPECT_EQ(model.lineText(n), "");
  EXPECT_EQ(model.lineText(n + 1).size(), std::size_t{3} << 20);
  EXPECT_TRUE(model.isNegative(n + 1));
  EXPECT_EQ(model.cellText(n + 2, 1), QStringLiteral("big"));
  EXPECT_EQ(model.lineText(n + 3), "");  // beyond the table
  EXPECT_EQ(model.cellText(-1, 0), QString());
}

TEST(PointsTableModel, AHugeLineShowsItsStartAndExportsWhole) {
  // A function that prints lines of 32 MiB: each cell shows one line of a screenful at most,
  // read from the start of the row; the table keeps every byte for the export.
  const std::string ones(std::size_t{32} << 20, '1');
  // Joins times copies of piece, reserving the full size first, to build multi-megabyte texts of
  // one repeated unit.
  const auto repeated = [](std::string_view piece, std::size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
  };
  const std::string accents = repeated("\xC3\xA9", 1 << 20);  // é, two bytes
  const std::string pairs = repeated("\xF0\x9D\x91\xA5", 1 << 20);  // four bytes
  // Four rows: a 32 MiB x field, a 2 MiB accented f(x) field, an x field holding a newline, and a
  // 4 MiB line with no semicolon.
  const std::string lines[] = {ones + ";-2", "+1.0;" + accents, "line one\nline two;3", pairs};
  PointsTableModel model;
  for (const std::string& line : lines) model.appendRow(line, false);
  model.flush();

  const QString dots(QChar(u'\u2026'));
  struct Case {
    int row, column;
    QString shown;
  };
  // A long field shows its first 511 characters plus the ellipsis. For the four-byte character,
  // 511 whole characters are kept, each two UTF-16 units in QString.
  const Case cases[] = {
      {0, 0, QString(511, u'1') + dots},
      {0, 1, QStringLiteral("-2")},
      {1, 0, QStringLiteral("+1.0")},
      {1, 1, QString(511, QChar(0xE9)) + dots},
      {2, 0, "line one" + dots},  // a cell is one row high
      {2, 1, QStringLiteral("3")},
      {3, 0, QString::fromUtf8("\xF0\x9D\x91\xA5").repeated(511) + dots},  // no half character
      {3, 1, QString()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.data(model.index(c.row, c.column)).toString(), c.shown)
        << c.row << "," << c.column;
  }

  EXPECT_EQ(model.lineText(0), lines[0]);
  EXPECT_EQ(model.cellText(1, 1).toUtf8().toStdString(), accents);
  // TableCsv reads through cellText, so the export gets the full texts, not the cut display. The
  // expected size is 4 for "x;f" and its newline, plus each line and its newline, plus 2 for the
  // last row's added separator and newline.
  const QByteArray csv =
      TableCsv(QStringLiteral("f"), model.rowCount(),
               [&](int row, int column) { return model.cellText(row, column); });
  // "x;f", then each line as printed (the last one gets its empty f(x) field).
  EXPECT_EQ(csv.size(), static_cast<qsizetype>(4 + lines[0].size() + 1 + lines[1].size() + 1 +
                                               lines[2].size() + 1 + pairs.size() + 2));
  EXPECT_TRUE(csv.contains(QByteArray::fromStdString(ones + ";-2\n")));
  EXPECT_TRUE(csv.endsWith(QByteArray::fromStdString(pairs + ";\n")));
}

// Builds a million 23-character rows, flushing every 50000. Bytes held per row must lie between
// 23, the text alone, and 32, so the overhead per row stays under 9 bytes.
TEST(PointsTableModel, MillionRowsStayCompact) {
  PointsTableModel model;
  const int n = 1000000;
  char line[64];
  for (int i = 0; i < n; ++i) {
    // The default pattern's width: "+1.23450e+0;-9.27435e-1".
    const int len = std::snprintf(line, sizeof line, "+%d.%05de+0;%c9.27435e-1", i % 10,
                                  i % 100000, i % 2 ? '-' : '+');
    model.appendRow(std::string_view(line, static_cast<std::size_t>(len)), i % 2 == 1);
    if (i % 50000 == 49999) model.flush();
  }
  model.flush();
  EXPECT_EQ(model.rowCount(), n);
  // mid = 500001, so i % 10 = 1 and i % 100000 = 1 give "+1.00001e+0". Because i is odd, f(x) gets
  // a minus sign and the negative flag, hence red.
  const int mid = n / 2 + 1;
  EXPECT_EQ(model.data(model.index(mid, 0)).toString(), QStringLiteral("+1.00001e+0"));
  EXPECT_EQ(model.data(model.index(mid, 1)).toString(), QStringLiteral("-9.27435e-1"));
  EXPECT_EQ(model.data(model.index(mid, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  const double perRow = static_cast<double>(model.bytesHeld()) / n;
  RecordProperty("bytes_per_row", std::to_string(perRow));
  std::printf("points table: %.1f bytes per row for %d rows of 23 characters\n", perRow, n);
  EXPECT_LT(perRow, 32.0);
  EXPECT_GT(perRow, 23.0);  // the texts themselves are held
}

}  // namespace
