/*
 * Builds a TextSearch for each call and runs it once.
 */
#include "text/Ascii.h"

#include "text/Search.h"

namespace text {

std::size_t FindText(std::string_view text, std::string_view find, std::size_t from) {
  return TextSearch(find).in(text, from);
}

}  // namespace text
