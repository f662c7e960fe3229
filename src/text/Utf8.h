#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "text/Meter.h"

// Character positions in UTF-8 text. A byte that does not start a valid sequence counts as one
// character of its own, so every byte belongs to exactly one character and nothing is lost.
namespace text {

// Bytes of the character that starts at byte `at` (at < text.size()).
std::size_t CharBytes(std::string_view text, std::size_t at);

// Number of characters in text[from, to).
std::size_t CountChars(std::string_view text, std::size_t from = 0, std::size_t to = std::string_view::npos,
                       const Meter& meter = {});

// Byte offset reached after skipping `chars` characters from byte `from`; text.size() at most.
std::size_t SkipChars(std::string_view text, std::size_t from, std::size_t chars, const Meter& meter = {});

// Code point of the character at byte `at`; an invalid byte gives its own value.
int DecodeChar(std::string_view text, std::size_t at);

// Appends the UTF-8 form of `code`; returns false (and appends nothing) for a value that is
// not a Unicode scalar value.
bool AppendChar(std::string& out, int code);

}  // namespace text
