#pragma once
#include <string>
#include <string_view>

#include "text/Meter.h"

// Splitting a text into fields at a separator (found as InStr finds it), in time linear in the text.
namespace text {

// Field `n` (from 1); "" outside the fields. An empty separator makes the whole text one field.
std::string NthField(std::string_view text, std::string_view sep, int n, const Meter& meter = {});
// Separators + 1 in a non-empty text; 0 for an empty text.
int CountFields(std::string_view text, std::string_view sep, const Meter& meter = {});

}  // namespace text
