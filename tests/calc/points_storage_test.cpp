/*
 * Checks, through the main window fixture, that a computed graph's points are stored exactly as
 * the generated script printed them. The script in mw->EFSource is run again with script::run and
 * a Collector, and each printed line is compared with the table's row text, cells, sign, colour
 * and the doubles in Calc::Absc and Calc::Ord, then with the table saved as CSV. A second case
 * checks that clearing the table frees its storage.
 */
#include "mainwindow/mw_fixture.h"

#include "calc/PointsTableModel.h"
#include "controls/CombiEditNumStd.h"
#include "script/Engine.h"
#include "text/Convert.h"

#include <QColor>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using StorageTest = MWFixture;

// The lines the generated script prints, taken from the engine itself.
class Collector final : public script::Host {
public:
  // answer is returned for every input the script asks for; print keeps each line except the start
  // and end markers, and any compile or runtime error fails the case.
  std::string answer;
  std::vector<std::string> points;
  std::string input(std::string_view) override { return answer; }
  void print(std::string_view line) override {
    if (line != "start" && line != "end") points.emplace_back(line);
  }
  void compileError(int, int, std::string_view) override { ADD_FAILURE(); }
  void runtimeError(int, std::string_view) override { ADD_FAILURE(); }
};

// Returns the text from after the which-th ';' up to the next one or the end: field("a;b;c", 1) is
// "b", and field("a", 1) is empty because no ';' is found.
std::string field(const std::string& line, int which) {
  std::size_t from = 0;
  for (int i = 0; i < which; ++i) {
    from = line.find(';', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  const std::size_t to = line.find(';', from);
  return line.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// Compares the stored bytes, so a NaN matches a NaN with the same bits and -0 differs from +0,
// unlike ==.
bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Rows that cross many text blocks and index chunks, with negative, zero, positive and
// non-finite values, read back exactly as printed: texts, tags, colours, points and the CSV
// export byte for byte; also after a larger table was cleared before them.
TEST_F(StorageTest, RowsReadBackAsPrinted) {
  mw->EFFonction->setPlainText(QStringLiteral("Sqrt(x) - 1"));
  mw->CombiEditNumStd1->SetValue(std::int32_t{60000});
  mw->DoComputeGraph();
  ASSERT_EQ(mw->tableRowCount(), 60001);

  mw->CombiEditNumStd1->SetValue(std::int32_t{40000});
  mw->DoComputeGraph();
  Collector printed;
  printed.answer = mw->EFArg.toStdString();
  script::run(mw->EFSource.toStdString(), printed);
  const std::vector<std::string>& lines = printed.points;
  ASSERT_EQ(lines.size(), 40001u);
  const PointsTableModel& table = mw->points();
  ASSERT_EQ(table.rowCount(), 40001);
  ASSERT_EQ(Calc::Absc.size(), lines.size());

  QByteArray csv = "x;Sqrt(x) - 1\n";
  int negative = 0, notFinite = 0;
  for (int i = 0; i < table.rowCount(); ++i) {
    const std::string& line = lines[std::size_t(i)];
    const std::string x = field(line, 0), fx = field(line, 1);
    const double y = text::CDbl(fx);
    ASSERT_EQ(table.lineText(i), line) << i;
    ASSERT_EQ(table.cellText(i, 0).toStdString(), x) << i;
    ASSERT_EQ(table.cellText(i, 1).toStdString(), fx) << i;
    ASSERT_EQ(table.isNegative(i), y < 0) << i;
    ASSERT_EQ(table.data(table.index(i, 1), Qt::ForegroundRole).value<QColor>(),
              y < 0 ? QColor(0xFF, 0, 0) : QColor(0, 0, 0xFF))
        << i;
    ASSERT_TRUE(sameBits(Calc::Absc[std::size_t(i)], text::CDbl(x))) << i;
    ASSERT_TRUE(sameBits(Calc::Ord[std::size_t(i)], y)) << i;
    negative += y < 0;
    notFinite += !std::isfinite(y);
    csv += QByteArray::fromStdString(x + ";" + fx + "\n");
  }
  // These counts make sure the rows really held negative and non-finite values for the checks
  // above to cover.
  EXPECT_GT(negative, 0);
  EXPECT_GT(notFinite, 0);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("t.csv"));
  app->SaveTable(path);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll() == csv);
}

TEST_F(StorageTest, ClearingGivesTheBlocksBack) {
  mw->CombiEditNumStd1->SetValue(std::int32_t{100000});
  mw->DoComputeGraph();
  // More than 20 bytes per row for 100000 points; after clear the count must fall to 0, and row 0
  // of the empty table reads as an empty text.
  EXPECT_GT(mw->points().bytesHeld(), 100000u * 20);
  mw->points().clear();
  EXPECT_EQ(mw->points().bytesHeld(), 0u);
  EXPECT_EQ(mw->points().lineText(0), "");
}

}  // namespace
