#pragma once
// Format(number, pattern): a literal pattern is compiled once, any other is cached per call site.

#include <vector>

#include "script/Nodes.h"

namespace script {

Expr* buildFormat(Arena& arena, std::vector<Expr*>& args, int line);

}  // namespace script
