/*
 * Splits text at a separator with one TextSearch built per call and reused for each occurrence.
 * The meter is passed through so long searches count as work.
 */
#include "text/Fields.h"

#include <climits>

#include "text/Search.h"

namespace text {

std::string NthField(std::string_view text, std::string_view sep, int n, const Meter& meter) {
  if (n < 1 || text.empty()) return {};
  if (sep.empty()) return n == 1 ? std::string(text) : std::string();
  const TextSearch search(sep, meter);
  std::size_t from = 0;
  // Skips n - 1 separators. For example, "a,b,c" with "," and n = 3 leaves from = 4; the final
  // search finds nothing, so the result is "c".
  for (int field = 1; field < n; ++field) {
    const std::size_t at = search.in(text, from, meter);
    if (at == std::string_view::npos) return {};
    from = at + sep.size();
  }
  const std::size_t end = search.in(text, from, meter);
  return std::string(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

int CountFields(std::string_view text, std::string_view sep, const Meter& meter) {
  if (text.empty()) return 0;
  if (sep.empty()) return 1;
  const TextSearch search(sep, meter);
  int count = 1;
  // Each search starts after the previous match, so overlapping separators are not counted, and
  // count stops at INT_MAX.
  for (std::size_t at = search.in(text, 0, meter); at != std::string_view::npos && count < INT_MAX;
       at = search.in(text, at + sep.size(), meter)) {
    ++count;
  }
  return count;
}

}  // namespace text
