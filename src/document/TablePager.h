#pragma once
#include <cstdint>

// Where the printed table's lines go. Every page has the heading at 25, an empty line, then
// rows one line height apart, and its foot at the printable height - 12.5. A row opens a new
// page when it would not stand above the row limit (foot position - line height).
// A text so large that its descent passes 12.5 raises the foot until it ends on the page.
class TablePager {
public:
  static constexpr std::int32_t kTop = 25;

  TablePager(std::int32_t lineHeight, std::int32_t printableHeight, double footDescent = 0);

  // Moves to the next row; true when that row opens a new page (the caller prints the foot of
  // the page it leaves and the heading of the new one first).
  bool next();

  std::int32_t y() const { return y_; }        // baseline of the current row
  std::int32_t page() const { return page_; }  // from 1
  std::int32_t footY() const { return footY_; }

private:
  std::int32_t lineHeight_;
  std::int32_t footY_;
  double rowLimit_;
  std::int32_t y_;
  std::int32_t page_ = 1;
};
