#pragma once
#include <string_view>

// One line printed by the running script: "start", "end", or a point "x;f(x)".
namespace calc {

enum class PrintedKind { Start, End, Point };

// "start" and "end" compared ASCII case-insensitively; any other text is a point line, also one
// that the user's function prints itself.
PrintedKind ClassifyPrinted(std::string_view line);

// Field 1 (before the first ";", the whole line when it has none) and field 2 (between the first
// and the second ";", empty when missing). Views into `line`.
struct PointFields {
  std::string_view x;
  std::string_view fx;
};
PointFields SplitPointLine(std::string_view line);

// Both fields read with text::CDbl (a text that is no number reads 0; "+inf", "nan" read back).
struct PointValues {
  double x;
  double y;
};
PointValues ParsePointLine(std::string_view line);

}  // namespace calc
