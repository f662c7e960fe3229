#pragma once
#include <string>
#include <string_view>

// Numbers to text and back, the same under every C locale.
namespace text {

// Digits and "-" for negatives, no "+". Integral values as their exact digits, without point
// or exponent, however large ("100000000000000000" for 1e17); others in the shortest form
// that reads back exactly ("0.1", "1e-7", "2.5e-300");
// "inf", "-inf", "nan".
std::string Str(double value);

// The longest number at the start of the text (after white space): sign, digits, "." or ","
// as the decimal point, exponent; also "inf", "infinity", "nan" in any case. A text that does
// not start with a number gives 0. Too large a number gives an infinity, too small a one 0.
double Val(std::string_view text);

// Reads exactly as Val: the program writes one number form and reads it back one way.
double CDbl(std::string_view text);

}  // namespace text
