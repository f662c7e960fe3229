#pragma once
#include <cstddef>
#include <string_view>

class PointsTableModel;

// What each printed line of a run does to the table of points and to Calc's points.
namespace calc {

// "start": empties the table (with a reset) and the points; room for `expectedPoints`.
void StartPoints(PointsTableModel& table, std::size_t expectedPoints = 0);

// A point line: a staged table row with its text as printed and its sign tag, and a point read
// back from the texts, which widens the extrema when finite. Allocation-free per line.
void RecordPointLine(PointsTableModel& table, std::string_view line);

}  // namespace calc
