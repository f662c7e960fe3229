#pragma once
#include <cstddef>

// The computed points Calc::Absc / Calc::Ord and their extrema Calc::AbsMin..Calc::OrdMax.
// Both writers move Calc::PointsRevision on.
namespace calc {

// A new table ("start"): Calc::NbrPt becomes 0 and both arrays empty, their memory (and the
// heap's free memory) given back to the system, then room made for `expectedPoints`.
// The extrema stay until the first finite point.
void BeginPoints(std::size_t expectedPoints = 0);

// Appends a point. Only a point whose x and f(x) are both finite sets or widens the extrema:
// one infinity (1/x at 0) must not make the whole graph's window infinite.
void AppendPoint(double x, double y);

// True once a finite point has set the extrema since the last BeginPoints.
bool HasFiniteExtrema();

}  // namespace calc
