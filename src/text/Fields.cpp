#include "text/Fields.h"

#include <climits>

#include "text/Ascii.h"

namespace text {

std::string NthField(std::string_view text, std::string_view sep, int n) {
  if (n < 1 || text.empty()) return {};
  if (sep.empty()) return n == 1 ? std::string(text) : std::string();
  std::size_t from = 0;
  for (int field = 1; field < n; ++field) {
    const std::size_t at = FindText(text, sep, from);
    if (at == std::string_view::npos) return {};
    from = at + sep.size();
  }
  const std::size_t end = FindText(text, sep, from);
  return std::string(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
}

int CountFields(std::string_view text, std::string_view sep) {
  if (text.empty()) return 0;
  if (sep.empty()) return 1;
  int count = 1;
  for (std::size_t at = FindText(text, sep, 0); at != std::string_view::npos && count < INT_MAX;
       at = FindText(text, sep, at + sep.size())) {
    ++count;
  }
  return count;
}

}  // namespace text
