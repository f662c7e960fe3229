#pragma once
// The built-in functions and constants of the language.

#include <string_view>
#include <vector>

#include "script/Nodes.h"

namespace script {

struct LibraryFunction {
  const char* name;     // as written in messages
  int minArgs;
  int maxArgs;
  // Checks and converts the arguments (their count is already checked) and builds the node.
  Expr* (*build)(Arena& arena, std::vector<Expr*>& args, int line);
};

// Format(number, pattern): a literal pattern is compiled once, any other is cached per call
// site (LibraryFormat.cpp).
Expr* buildFormat(Arena& arena, std::vector<Expr*>& args, int line);

// Null when the (lower-case) name is no library function.
const LibraryFunction* findLibraryFunction(std::string_view folded);

// The node of a built-in constant (Pi), or null.
Expr* libraryConstant(Arena& arena, std::string_view folded);

}  // namespace script
