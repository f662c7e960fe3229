/*
 * Splits UTF-8 text into characters, with CharBytes as the single rule for where a character ends.
 * CountChars and SkipChars walk the text with it, taking eight ASCII bytes in one step where they
 * can, and report the bytes walked to a Meter every kMeterPiece. DecodeChar and AppendChar convert
 * between one character and its code point.
 */
#include "text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace text {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Eight bytes below 0x80: eight characters, seen in one test.
bool asciiWord(const char* p) {
  std::uint64_t w;
  // memcpy reads the eight bytes without needing alignment; callers first check that eight bytes
  // remain.
  std::memcpy(&w, p, sizeof w);
  return (w & 0x8080808080808080u) == 0;
}

// Length announced by a lead byte, 0 for a byte that cannot start a sequence.
std::size_t announced(unsigned char b) {
  if (b < 0x80) return 1;
  // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads from 0xF5 up would exceed
  // 0x10FFFF.
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::size_t CharBytes(std::string_view text, std::size_t at) {
  const std::size_t want = announced(static_cast<unsigned char>(text[at]));
  if (want <= 1) return 1;
  // A sequence cut off by the end of the text leaves its lead byte as a character of its own.
  if (at + want > text.size()) return 1;
  for (std::size_t k = 1; k < want; ++k) {
    // For "\xC3A", the 'A' is not a continuation byte, so 0xC3 counts alone and 'A' is the next
    // character.
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 1;
  }
  return want;
}

std::size_t CountChars(std::string_view text, std::size_t from, std::size_t to, const Meter& meter) {
  if (to > text.size()) to = text.size();
  std::size_t count = 0;
  std::size_t i = from;
  std::size_t reported = from;
  while (i < to) {
    if (to - i >= 8 && asciiWord(text.data() + i)) {
      i += 8;
      count += 8;
    } else {
      i += CharBytes(text, i);
      ++count;
    }
    if (i - reported >= kMeterPiece) {
      meter(i - reported);
      reported = i;
    }
  }
  if (i > reported) meter(i - reported);
  return count;
}

std::size_t SkipChars(std::string_view text, std::size_t from, std::size_t chars, const Meter& meter) {
  std::size_t i = from;
  std::size_t reported = from;
  while (chars > 0 && i < text.size()) {
    // `chars >= 8` keeps a batch of eight from skipping past the requested count.
    if (chars >= 8 && text.size() - i >= 8 && asciiWord(text.data() + i)) {
      i += 8;
      chars -= 8;
    } else {
      i += CharBytes(text, i);
      --chars;
    }
    if (i - reported >= kMeterPiece) {
      meter(i - reported);
      reported = i;
    }
  }
  // A `from` past the end comes back as text.size().
  if (i > text.size()) i = text.size();
  if (i > reported) meter(i - reported);
  return i;
}

int DecodeChar(std::string_view text, std::size_t at) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  const std::size_t n = CharBytes(text, at);
  if (n == 1) return b0;
  // 0x7F >> n keeps the lead byte's payload bits: 5 for n=2, 4 for 3, 3 for 4. For "é" (C3 A9):
  // 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 = 0xE9 = 233.
  int code = b0 & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  return code;
}

bool AppendChar(std::string& out, int code) {
  // Surrogate halves and values above 0x10FFFF are not scalar values, so nothing is appended for
  // them.
  if (code < 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  const auto u = static_cast<unsigned>(code);
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    // For 0xE9: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
  return true;
}

}  // namespace text
