#pragma once
// Building operator nodes: type checking, implicit Integer/Double conversion, constant folding.

#include "script/Nodes.h"

namespace script {

enum class BinOp { Add, Sub, Mul, Div, IDiv, Mod, Pow, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Xor };
enum class UnOp { Neg, Not };

// Converts e to the target type (Integer <-> Double); any other difference is a type mismatch
// reported at line.
Expr* convert(Arena& arena, Expr* e, Type target, int line);

Expr* makeBinary(Arena& arena, BinOp op, Expr* l, Expr* r, int line);
Expr* makeUnary(Arena& arena, UnOp op, Expr* e, int line);

// Evaluates an expression whose leaves are all constants once, at compile time. Leaves the
// expression as it is when evaluating it fails (the failure then happens at run time).
Expr* fold(Arena& arena, Expr* e);

}  // namespace script
