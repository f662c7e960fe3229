#pragma once
#include <cstddef>
#include <string_view>

// ASCII character classes and the program's one comparison rule (ASCII case-insensitive).
// Written by hand because <cctype> follows the C locale, which Qt sets from the user's.
namespace text {

constexpr char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z'; }
constexpr bool IsAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Byte offset of the first case-insensitive occurrence of `find` in `text` at or after `from`;
// npos when absent or when `find` is empty.
std::size_t FindText(std::string_view text, std::string_view find, std::size_t from = 0);

}  // namespace text
