#include "document/TablePager.h"

#include "text/Rounding.h"

TablePager::TablePager(std::int32_t lineHeight, std::int32_t printableHeight)
    : lineHeight_(lineHeight), printableHeight_(printableHeight), y_(kTop + lineHeight) {}

bool TablePager::next() {
  y_ += lineHeight_;
  const double rowLimit = printableHeight_ - 12.5 - lineHeight_;
  if (double(y_) < rowLimit) return false;
  ++page_;
  y_ = kTop + 2 * lineHeight_;
  return true;
}

std::int32_t TablePager::footY() const { return text::toInt32(printableHeight_ - 25 / 2.0); }
