#pragma once
#include <cstddef>

// Building blocks shared by Str and Format. They work on a non-negative finite magnitude and
// write plain ASCII, whatever the C locale says.
namespace text {

// The exponent form of the program: sign always, no leading zeros ("e+0", "e-12").
// `digits` ends in an exponent as std::to_chars writes it ("e+05", "e-123"); the exponent is
// rewritten in place with `letter`. Returns the new length.
std::size_t TidyExponent(char* digits, std::size_t length, char letter);

// Room WriteShortest needs: the 309 digits of the largest double, or a shortest form.
inline constexpr std::size_t kShortestRoom = 320;

// Str's form of `magnitude`: integral values as their exact digits, without point or exponent
// (1e17 is "100000000000000000"); others in the shortest form that reads back exactly.
// Needs room for kShortestRoom characters; returns the length.
std::size_t WriteShortest(char* out, double magnitude);

// True when `magnitude` lies exactly half way between two multiples of 10^-decimals
// (decimals may be negative: 10^3 steps for -3). Such a tie is rounded away from zero by
// Format, where std::to_chars would round it to even.
bool IsDecimalTie(double magnitude, int decimals);

}  // namespace text
