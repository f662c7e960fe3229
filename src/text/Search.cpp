#include "text/Search.h"

#include <algorithm>
#include <cstring>

#include "text/Ascii.h"

namespace text {
namespace {

unsigned char folded(char c) { return static_cast<unsigned char>(AsciiLower(c)); }

struct Suffix {
  std::size_t start;
  std::size_t period;
};

// The greatest suffix of `s` for the order of folded bytes (reversed when asked), with its period.
Suffix maximalSuffix(std::string_view s, bool reversed) {
  std::size_t best = 0;   // start of the greatest suffix so far
  std::size_t next = 1;   // start of the suffix it is compared with
  std::size_t k = 0;      // bytes of both found equal
  std::size_t period = 1;
  while (next + k < s.size()) {
    const unsigned char a = folded(s[best + k]);
    const unsigned char b = folded(s[next + k]);
    if (a == b) {
      if (k + 1 == period) {
        next += period;
        k = 0;
      } else {
        ++k;
      }
    } else if (reversed ? a < b : a > b) {
      next += k + 1;
      k = 0;
      period = next - best;
    } else {
      best = next++;
      k = 0;
      period = 1;
    }
  }
  return {best, period};
}

bool sameFolded(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size(); ++i)
    if (folded(a[i]) != folded(b[i])) return false;
  return true;
}

}  // namespace

TextSearch::TextSearch(std::string_view find, const Meter& meter) : find_(find) {
  if (find_.empty()) return;
  meter(find_.size());
  // Critical factorization: the later of the two greatest suffixes.
  const Suffix forward = maximalSuffix(find_, false);
  const Suffix backward = maximalSuffix(find_, true);
  const Suffix cut = forward.start >= backward.start ? forward : backward;
  split_ = cut.start;
  periodic_ = split_ + cut.period <= find_.size() &&
              sameFolded(find_.substr(0, split_), find_.substr(cut.period, split_));
  period_ = periodic_ ? cut.period : std::max(split_, find_.size() - split_) + 1;
}

std::size_t TextSearch::nextCandidate(std::string_view text, std::size_t pos, std::size_t end) const {
  const char want = find_[split_];
  const char* base = text.data() + split_;
  if (!IsAsciiLetter(want)) {
    const void* at = std::memchr(base + pos, want, end - pos);
    return at ? static_cast<std::size_t>(static_cast<const char*>(at) - base) : end;
  }
  const unsigned char lower = folded(want);
  while (pos < end && folded(base[pos]) != lower) ++pos;
  return pos;
}

std::size_t TextSearch::in(std::string_view text, std::size_t from, const Meter& meter) const {
  const std::size_t m = find_.size();
  if (m == 0 || from > text.size() || m > text.size() - from) return std::string_view::npos;
  const std::size_t last = text.size() - m;
  std::size_t reported = from;
  std::size_t nextReport = from + kMeterPiece;
  std::size_t kept = 0;   // bytes at the start of the window known to match (periodic case)
  std::size_t pos = from;
  while (pos <= last) {
    if (pos >= nextReport) {
      meter(pos - reported);
      reported = pos;
      nextReport = pos + kMeterPiece;
    }
    if (kept == 0) {
      // Most positions fail on the first byte compared: find the next one that passes it.
      const std::size_t end = std::min(last + 1, nextReport);
      pos = nextCandidate(text, pos, end);
      if (pos == end) continue;
    }
    std::size_t i = std::max(split_, kept);
    while (i < m && folded(find_[i]) == folded(text[pos + i])) ++i;
    if (i < m) {
      pos += i - split_ + 1;
      kept = 0;
      continue;
    }
    std::size_t j = split_;
    while (j > kept && folded(find_[j - 1]) == folded(text[pos + j - 1])) --j;
    if (j <= kept) {
      meter(pos + m - reported);
      return pos;
    }
    pos += period_;
    kept = periodic_ ? m - period_ : 0;
  }
  meter(text.size() - reported);
  return std::string_view::npos;
}

// Declared with the character classes, where every caller of the comparison rule looks.
std::size_t FindText(std::string_view text, std::string_view find, std::size_t from) {
  return TextSearch(find).in(text, from);
}

}  // namespace text
