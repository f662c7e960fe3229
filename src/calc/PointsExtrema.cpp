#include "calc/PointsExtrema.h"

#include "calc/Calc.h"
#include "calc/PointsLimits.h"

#include <algorithm>
#include <cmath>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace calc {

namespace {
// More room than the largest table the number-of-points field allows is never reserved.
constexpr std::size_t kMaxReserve = std::size_t(kMaxPoints) + 1;
}  // namespace

void BeginPoints(std::size_t expectedPoints) {
  Calc::NbrPt = 0;
  std::vector<double>().swap(Calc::Absc);
  std::vector<double>().swap(Calc::Ord);
#if defined(__GLIBC__)
  // What the last run left free in the allocator's heap (texts, growth of buffers) goes back to
  // the system too, so a small run after a huge one is as light as a first one.
  malloc_trim(0);
#endif
  const std::size_t room = std::min(expectedPoints, kMaxReserve);
  Calc::Absc.reserve(room);
  Calc::Ord.reserve(room);
  Calc::HaveFiniteExtrema = false;
  ++Calc::PointsRevision;
}

void AppendPoint(double x, double y) {
  Calc::Absc.push_back(x);
  Calc::Ord.push_back(y);
  ++Calc::PointsRevision;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (!Calc::HaveFiniteExtrema) {
    Calc::HaveFiniteExtrema = true;
    Calc::AbsMin = Calc::AbsMax = x;
    Calc::OrdMin = Calc::OrdMax = y;
    return;
  }
  Calc::AbsMin = std::min(Calc::AbsMin, x);
  Calc::AbsMax = std::max(Calc::AbsMax, x);
  Calc::OrdMin = std::min(Calc::OrdMin, y);
  Calc::OrdMax = std::max(Calc::OrdMax, y);
}

bool HasFiniteExtrema() { return Calc::HaveFiniteExtrema; }

}  // namespace calc
