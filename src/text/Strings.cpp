/*
 * Implements UTF-8 text functions that count in characters. Character positions are turned into
 * byte offsets with SkipChars, byte results are turned back into characters with CountChars, and
 * searching goes through TextSearch. Each function that walks a whole text passes the caller's
 * Meter down to those steps, so a long text reports its progress.
 */
#include "text/Strings.h"

#include <climits>

#include "text/Ascii.h"
#include "text/Search.h"
#include "text/Utf8.h"

namespace text {
namespace {

// Counts are size_t but the functions return int, so a count above INT_MAX saturates instead of
// wrapping to a negative value.
int clampToInt(std::size_t n) { return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

int InStr(std::string_view text, std::string_view find, const Meter& meter) { return InStr(1, text, find, meter); }

int InStr(int start, std::string_view text, std::string_view find, const Meter& meter) {
  // For "héllo" and start 3, skipping two characters passes "h" and the two bytes of "é", so
  // `from` is byte 3. A start past the end gives text.size(), and the search then finds nothing.
  const std::size_t from = SkipChars(text, 0, start > 1 ? static_cast<std::size_t>(start - 1) : 0, meter);
  const std::size_t at = TextSearch(find, meter).in(text, from, meter);
  if (at == std::string_view::npos) return 0;
  // The match's byte offset is counted back into characters. A match at byte 3 of "héllo" has 2
  // characters before it, so the result is 3.
  return clampToInt(CountChars(text, 0, at, meter) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view repl, const Meter& meter) {
  // Returns a copy at once; the search would find nothing for an empty `find` anyway.
  if (find.empty()) return std::string(text);
  const TextSearch search(find, meter);
  std::string out;
  out.reserve(text.size());
  // The search reports the text it goes through; what is built here is reported too, since a
  // short text with a long replacement builds far more than it reads.
  std::size_t built = 0;
  std::size_t from = 0;
  // Each search resumes after the end of the previous match, so matches never overlap. "aaa" with
  // `find` "aa" replaces only the first pair.
  for (std::size_t at = search.in(text, 0, meter); at != std::string_view::npos; at = search.in(text, from, meter)) {
    out.append(text.substr(from, at - from));
    out.append(repl);
    // Bytes appended are gathered and reported once they reach kMeterPiece, and the remainder is
    // reported after the loop.
    if ((built += at - from + repl.size()) >= kMeterPiece) {
      meter(built);
      built = 0;
    }
    from = at + find.size();
  }
  // The tail after the last match, or the whole text when nothing matched.
  out.append(text.substr(from));
  meter(built);
  return out;
}

std::string Left(std::string_view text, int count, const Meter& meter) {
  if (count <= 0) return {};
  return std::string(text.substr(0, SkipChars(text, 0, static_cast<std::size_t>(count), meter)));
}

std::string Right(std::string_view text, int count, const Meter& meter) {
  if (count <= 0) return {};
  // The total character count is needed first. For "héllo" and count 2: total 5, skip 3 characters
  // to byte 4, which gives "lo".
  const std::size_t total = CountChars(text, 0, std::string_view::npos, meter);
  const std::size_t keep = static_cast<std::size_t>(count);
  if (keep >= total) return std::string(text);
  return std::string(text.substr(SkipChars(text, 0, total - keep, meter)));
}

std::string Mid(std::string_view text, int start, const Meter& meter) {
  return std::string(text.substr(SkipChars(text, 0, start > 1 ? static_cast<std::size_t>(start - 1) : 0, meter)));
}

std::string Mid(std::string_view text, int start, int length, const Meter& meter) {
  if (length < 0) return Mid(text, start, meter);
  const std::size_t from = SkipChars(text, 0, start > 1 ? static_cast<std::size_t>(start - 1) : 0, meter);
  const std::size_t to = SkipChars(text, from, static_cast<std::size_t>(length), meter);
  return std::string(text.substr(from, to - from));
}

int Len(std::string_view text, const Meter& meter) { return clampToInt(CountChars(text, 0, std::string_view::npos, meter)); }

int LenB(std::string_view text) { return clampToInt(text.size()); }

// DecodeChar gives an invalid byte its own value, so a lone 0xFF gives 255.
int Asc(std::string_view text) { return text.empty() ? 0 : DecodeChar(text, 0); }

std::string Chr(int code) {
  std::string out;
  // AppendChar appends nothing for a surrogate or an out-of-range code, which leaves the result
  // empty.
  AppendChar(out, code);
  return out;
}

std::string Trim(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsAsciiSpace(text[b])) ++b;
  while (e > b && IsAsciiSpace(text[e - 1])) --e;
  return std::string(text.substr(b, e - b));
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiUpper(c);
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int CompareText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(AsciiLower(a[i]));
    const auto y = static_cast<unsigned char>(AsciiLower(b[i]));
    // Bytes are compared as unsigned values, so bytes of 0x80 and up never turn negative.
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // When the shorter text is a folded prefix of the longer one, it sorts first: "ab" before "ABc".
  return a.size() < b.size() ? -1 : 1;
}

bool EndsWithText(std::string_view text, std::string_view suffix) {
  // The length test must come first, or the subtraction would wrap around.
  return suffix.size() <= text.size() && SameText(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace text
