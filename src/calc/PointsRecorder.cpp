/*
 * Carries each printed line into both the table of points and Calc's points: "start" clears both,
 * and a point line goes into both.
 */
#include "calc/PointsRecorder.h"

#include "calc/PointsExtrema.h"
#include "calc/PointsLine.h"
#include "calc/PointsTableModel.h"

namespace calc {

void StartPoints(PointsTableModel& table, std::size_t expectedPoints) {
  table.clear();
  BeginPoints(expectedPoints);
}

void RecordPointLine(PointsTableModel& table, std::string_view line) {
  const PointValues v = ParsePointLine(line);
  table.appendRow(line, v.y < 0);  // NaN is not below 0: tagged "+"
  AppendPoint(v.x, v.y);
}

}  // namespace calc
