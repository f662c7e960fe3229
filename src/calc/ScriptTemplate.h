#pragma once
#include <string_view>

// The script that every computation runs. It asks for "xmin;xmax;n", prints "start", then one
// line "x;f(x)" for each of the n + 1 points, then "end". "FFFFFF" stands for the value pattern
// (twice, quotes included) and the line "XXXXXX" for the function F. Lines end in CR and the last
// one has no line end, so the engine's line numbers index this text directly.
namespace calc {

inline constexpr std::string_view ScriptTemplate =
    "Dim i, NbrPt As Integer\r"
    "Dim T, Pi, x, dx, xmin, xmax, Y As double\r"
    "Dim Arguments As String\r"
    "\r"
    "Pi = 3.141592653589793\r"
    "Arguments = Input(\"\")\r"
    "xmin = CDbl(NthField(Arguments,\";\",1))\r"
    "xmax= CDbl(NthField(Arguments,\";\",2))\r"
    "NbrPt = Val(NthField(Arguments,\";\",3))\r"
    "\r"
    "T = 1\r"
    "dx = (xmax-xmin)/NbrPt\r"
    "\r"
    "Print \"start\"\r"
    "for i = 0 to NbrPt\r"
    "   x = xmin+dx*i\r"
    "   Y = F(x)\r"
    "   Print Format(x,FFFFFF)+\";\" + Format(Y,FFFFFF)\r"
    "next i\r"
    "Print \"end\"\r"
    "'----------------------------------------\r"
    "XXXXXX\r"
    "'----------------------------------------";

inline constexpr std::string_view ValuePatternPlaceholder = "FFFFFF";
inline constexpr std::string_view FunctionPlaceholder = "XXXXXX";

// Line of the template where the function part starts.
inline constexpr int FunctionFirstLine = 21;

}  // namespace calc
