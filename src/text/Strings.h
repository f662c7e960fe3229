#pragma once
#include <string>
#include <string_view>

#include "text/Meter.h"

// Text functions on UTF-8 strings. Positions and lengths count characters from 1, except LenB.
// Search and comparison follow the program's one rule: ASCII case-insensitive.
// Functions whose time grows with their texts take linear time and report it to a Meter.
namespace text {

// Position (in characters, from 1) of the first occurrence of `find`; 0 when absent or `find` is empty.
int InStr(std::string_view text, std::string_view find, const Meter& meter = {});
// The same, searching from character `start` (below 1 counts as 1).
int InStr(int start, std::string_view text, std::string_view find, const Meter& meter = {});
// Every occurrence of `find` (found as InStr finds it) replaced by `repl`; an empty `find` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view find, std::string_view repl,
                       const Meter& meter = {});

std::string Left(std::string_view text, int count, const Meter& meter = {});
std::string Right(std::string_view text, int count, const Meter& meter = {});
// From character `start` (below 1 counts as 1) to the end, or at most `length` characters
// (a negative length takes the rest).
std::string Mid(std::string_view text, int start, const Meter& meter = {});
std::string Mid(std::string_view text, int start, int length, const Meter& meter = {});
int Len(std::string_view text, const Meter& meter = {});   // characters
int LenB(std::string_view text);  // bytes

// Code point of the first character (0 for an empty text) and back (an invalid code gives "").
int Asc(std::string_view text);
std::string Chr(int code);

std::string Trim(std::string_view text);  // ASCII white space at both ends
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

bool SameText(std::string_view a, std::string_view b);
int CompareText(std::string_view a, std::string_view b);  // <0, 0, >0
bool EndsWithText(std::string_view text, std::string_view suffix);

}  // namespace text
