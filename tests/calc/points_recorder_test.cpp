/*
 * Checks that calc::StartPoints and calc::RecordPointLine turn each printed line into both a
 * PointsTableModel row and a point in the global arrays, with extrema that skip non-finite values.
 * Each case flushes the table before reading its rows.
 */
#include "calc/Calc.h"
#include "calc/PointsRecorder.h"
#include "calc/PointsTableModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(RecordPointLine, RowAndPointFromEachPrintedLine) {
  PointsTableModel table;
  calc::StartPoints(table, 4);
  calc::RecordPointLine(table, "-1.00000e+0;-1.00000e+0");
  calc::RecordPointLine(table, "+0.00000e+0;+inf");
  calc::RecordPointLine(table, "+1.00000e+0;+1.00000e+0");
  // A line with no ';' is still recorded: its whole text fills column 0, column 1 stays empty and
  // its x reads as 0.
  calc::RecordPointLine(table, "my own line");
  table.flush();

  ASSERT_EQ(table.rowCount(), 4);
  EXPECT_EQ(table.cellText(1, 1), QStringLiteral("+inf"));  // the table keeps every text
  // The tag follows the sign of f(x): "-" for -1, "+" for +inf.
  EXPECT_EQ(table.cellTag(0, 1), QStringLiteral("-"));
  EXPECT_EQ(table.cellTag(1, 1), QStringLiteral("+"));
  EXPECT_EQ(table.cellText(3, 0), QStringLiteral("my own line"));
  EXPECT_EQ(table.cellText(3, 1), QString());

  ASSERT_EQ(Calc::Absc.size(), 4u);
  ASSERT_EQ(Calc::Ord.size(), 4u);
  EXPECT_TRUE(std::isinf(Calc::Ord[1]));
  EXPECT_EQ(Calc::Absc[3], 0.0);  // CDbl of a text that is no number
  EXPECT_EQ(Calc::AbsMin, -1.0);
  EXPECT_EQ(Calc::AbsMax, 1.0);
  EXPECT_EQ(Calc::OrdMin, -1.0);
  EXPECT_EQ(Calc::OrdMax, 1.0);  // the infinity does not wipe out the window
}

// The second StartPoints drops the 50 earlier rows and points; an OrdMax of -4 shows the extrema
// come from the second run only, and NbrPt is left at 0.
TEST(RecordPointLine, SecondRunLeavesOnlyItsOwnRows) {
  PointsTableModel table;
  calc::StartPoints(table);
  for (int i = 0; i < 50; ++i) calc::RecordPointLine(table, "+1.0;+2.0");
  table.flush();
  calc::StartPoints(table);
  for (int i = 0; i < 7; ++i) calc::RecordPointLine(table, "+3.0;-4.0");
  table.flush();
  EXPECT_EQ(table.rowCount(), 7);
  EXPECT_EQ(Calc::Absc.size(), 7u);
  EXPECT_EQ(Calc::OrdMax, -4.0);
  EXPECT_EQ(Calc::NbrPt, 0);
}

}  // namespace

namespace {

TEST(RecordPointLine, TheStartAndEveryPointLineMoveThePointsRevisionOn) {
  PointsTableModel table;
  std::uint64_t last = Calc::PointsRevision;
  calc::StartPoints(table, 2);
  EXPECT_GT(Calc::PointsRevision, last);
  for (const char* line : {"+1.0;+2.0", "+1.0;+2.0", "no number"}) {
    last = Calc::PointsRevision;
    calc::RecordPointLine(table, line);
    EXPECT_GT(Calc::PointsRevision, last) << line;
  }
}

}  // namespace
