#pragma once
#include <cstddef>
#include <string_view>

#include "text/Meter.h"

// Case-insensitive (ASCII) search whose time is linear in the text and the searched text, with
// no allocation: the two-way algorithm over case-folded bytes. A long searched text that almost
// matches everywhere ("aaa…ab" in "aaa…a") costs no more than any other.
namespace text {

class TextSearch {
public:
  // `find` must outlive the search. Preparing goes through `find` once, which is reported.
  explicit TextSearch(std::string_view find, const Meter& meter = {});

  // Byte offset of the first occurrence in `text` at or after byte `from`; npos when there is
  // none or when the searched text is empty.
  std::size_t in(std::string_view text, std::size_t from = 0, const Meter& meter = {}) const;

  std::size_t size() const { return find_.size(); }

private:
  // First position in [pos, end) whose byte at split_ matches, or end.
  std::size_t nextCandidate(std::string_view text, std::size_t pos, std::size_t end) const;

  std::string_view find_;
  std::size_t split_ = 0;    // find_[0, split_) is compared right to left after find_[split_, end)
  std::size_t period_ = 1;   // shift after a whole match of the right part
  bool periodic_ = false;    // find_ repeats with period_: the part already matched is kept
};

}  // namespace text
