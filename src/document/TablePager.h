#pragma once
#include <cstdint>

// Where the printed table's lines go. Every page has the heading at 25, an empty line, then
// rows one line height apart, and its foot at the printable height - 12.5. A row opens a new
// page when it would not stand above the row limit (printable height - 12.5 - line height).
class TablePager {
public:
  static constexpr std::int32_t kTop = 25;

  TablePager(std::int32_t lineHeight, std::int32_t printableHeight);

  // Moves to the next row; true when that row opens a new page (the caller prints the foot of
  // the page it leaves and the heading of the new one first).
  bool next();

  std::int32_t y() const { return y_; }        // baseline of the current row
  std::int32_t page() const { return page_; }  // from 1
  std::int32_t footY() const;

private:
  std::int32_t lineHeight_;
  std::int32_t printableHeight_;
  std::int32_t y_;
  std::int32_t page_ = 1;
};
