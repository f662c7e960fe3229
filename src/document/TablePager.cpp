/*
 * Steps the printed table's rows down the page and starts a new page once a row reaches the row
 * limit.
 */
#include "document/TablePager.h"

#include "text/Rounding.h"

#include <cmath>

TablePager::TablePager(std::int32_t lineHeight, std::int32_t printableHeight, double footDescent)
    : lineHeight_(lineHeight), y_(kTop + lineHeight) {
  double foot = printableHeight - 25 / 2.0;
  footY_ = text::toInt32(foot);
  const std::int32_t lowest = printableHeight - text::toInt32(std::ceil(footDescent));
  if (footY_ > lowest) {
    footY_ = lowest;
    foot = lowest;
  }
  rowLimit_ = foot - lineHeight_;
}

bool TablePager::next() {
  y_ += lineHeight_;
  // For example, line height 12 and height 783 give a limit of 758.5: rows sit at 49 to 757, and
  // 769 breaks the page.
  if (double(y_) < rowLimit_) return false;
  ++page_;
  y_ = kTop + 2 * lineHeight_;
  return true;
}
