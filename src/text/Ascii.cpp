#include "text/Ascii.h"

namespace text {

std::size_t FindText(std::string_view text, std::string_view find, std::size_t from) {
  if (find.empty() || from > text.size() || find.size() > text.size() - from) return std::string_view::npos;
  const char first = AsciiLower(find[0]);
  const std::size_t last = text.size() - find.size();
  for (std::size_t i = from; i <= last; ++i) {
    if (AsciiLower(text[i]) != first) continue;
    std::size_t k = 1;
    while (k < find.size() && AsciiLower(text[i + k]) == AsciiLower(find[k])) ++k;
    if (k == find.size()) return i;
  }
  return std::string_view::npos;
}

}  // namespace text
