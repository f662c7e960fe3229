// Expressions: one precedence loop over a table of levels from Or down to "*", then the signs,
// "^", literals, names and calls.
#include <iterator>

#include "script/Calls.h"
#include "script/Compiler.h"
#include "script/Library.h"
#include "script/Operators.h"
#include "script/Values.h"

namespace script {

namespace {
// Bounds the depth of an expression tree, which the run walks recursively.
constexpr int kMaxOperators = 2000;

// Reports the highest index of the list in this frame's array slot, which is its size minus one. A
// list of 5 elements gives 4, and an empty list gives -1. The `strings` flag picks which of the
// two vectors is measured, matching the list's declared type.
struct UBound final : Expr {
  UBound(int sl, bool str) : Expr(Type::Integer), strings(str) { slot = sl; }
  std::int32_t i(Ctx& c) override {
    const Array& a = c.a[slot];
    return static_cast<std::int32_t>(strings ? a.strs.size() : a.nums.size()) - 1;
  }
  bool strings;
};
}  // namespace

// The count starts again at zero for each statement (and for each ElseIf condition, Loop condition
// and Case line), so the limit applies to one statement's expressions. The 2001st operator in one
// statement throws TooComplex.
void Compiler::countOperator(const Token& at) {
  if (++operators_ > kMaxOperators) error(at, CompileCode::TooComplex, "Expression too complex");
}

// A None-typed expression, which is a Sub call, has no value to convert. It is rejected here with
// the error at `at`, before `convert` sees it.
Expr* Compiler::convertTo(Expr* e, Type t, const Token& at) {
  if (e->type == Type::None) error(at, CompileCode::TypeMismatch, "Type mismatch");
  return convert(ar_, e, t, at.line);
}

// expr := level 0 (Or)
Expr* Compiler::parseExpr() { return parseBinary(0); }

// condition := expr, of type Boolean
Expr* Compiler::parseCondition() {
  // The mismatch is reported at the token where the condition began, not at the end of the
  // expression.
  const Token& t = cur();
  Expr* e = parseExpr();
  if (e->type != Type::Boolean) error(t, CompileCode::TypeMismatch, "Type mismatch");
  return e;
}

namespace {
// One operator of a precedence level: the token that spells it and the binary operation it builds.
struct LevelOp {
  Tok tok;
  BinOp op;
};
// A level is a pointer into one of the constexpr operator arrays below, plus that array's length.
struct Level {
  const LevelOp* ops;
  int count;
};
// The binary operators by precedence, loosest first; each level is left-associative. "Not"
// stands between And and the comparisons, the signs and "^" below the last level.
constexpr LevelOp kOr[] = {{Tok::KwOr, BinOp::Or}, {Tok::KwXor, BinOp::Xor}};
constexpr LevelOp kAnd[] = {{Tok::KwAnd, BinOp::And}};
constexpr LevelOp kCompare[] = {{Tok::Eq, BinOp::Eq}, {Tok::Ne, BinOp::Ne}, {Tok::Lt, BinOp::Lt},
                                {Tok::Gt, BinOp::Gt}, {Tok::Le, BinOp::Le}, {Tok::Ge, BinOp::Ge}};
constexpr LevelOp kAdd[] = {{Tok::Plus, BinOp::Add}, {Tok::Minus, BinOp::Sub}};
constexpr LevelOp kMod[] = {{Tok::KwMod, BinOp::Mod}};
constexpr LevelOp kIDiv[] = {{Tok::Backslash, BinOp::IDiv}};
constexpr LevelOp kMul[] = {{Tok::Star, BinOp::Mul}, {Tok::Slash, BinOp::Div}};
template <std::size_t N>
constexpr Level level(const LevelOp (&ops)[N]) {
  return {ops, static_cast<int>(N)};
}
// The index into this table is the precedence. 0 is Or/Xor, 1 And, 2 the comparisons, 3 +/-, 4
// Mod, 5 "\", 6 "*" and "/". So Mod binds looser than "\" and "*": 1 + 7 Mod 4 * 2 is 1 + (7 Mod
// 8) = 8.
constexpr Level kLevels[] = {level(kOr),  level(kAnd), level(kCompare), level(kAdd),
                             level(kMod), level(kIDiv), level(kMul)};
constexpr int kLevelCount = static_cast<int>(std::size(kLevels));
// This must stay equal to kCompare's index in kLevels, because parseOperandOf and parseNot use it
// to put Not between And and the comparisons.
constexpr int kCompareLevel = 2;

// Returns the entry whose token matches `kind`, or nullptr. That nullptr is what ends the loop in
// parseBinary.
const LevelOp* operatorAt(int levelIndex, Tok kind) {
  const Level& l = kLevels[levelIndex];
  for (int k = 0; k < l.count; ++k)
    if (l.ops[k].tok == kind) return &l.ops[k];
  return nullptr;
}
}  // namespace

// level n := operand(n) { operator of level n  operand(n) }
Expr* Compiler::parseBinary(int levelIndex) {
  // The loop folds each new right operand into `l`, so operators of one level group from the left:
  // 10 - 3 - 2 builds (10 - 3) - 2 = 5.
  Expr* l = parseOperandOf(levelIndex);
  while (const LevelOp* found = operatorAt(levelIndex, cur().kind)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseOperandOf(levelIndex);
    l = makeBinary(ar_, found->op, l, r, op.line);
  }
  return l;
}

// operand(n) := level n+1 | not-expr (before the comparisons) | unary (after the last level)
Expr* Compiler::parseOperandOf(int levelIndex) {
  // And's operands (level 1) go through parseNot, and the last level's operands go through
  // parseUnary. Every other level simply recurses into the next one.
  const int next = levelIndex + 1;
  if (next == kLevelCount) return parseUnary();
  if (next == kCompareLevel) return parseNot();
  return parseBinary(next);
}

// not-expr := "Not" not-expr | level of the comparisons
Expr* Compiler::parseNot() {
  // Not applies to a whole comparison: Not a = b And c parses as (Not (a = b)) And c. Nest bounds
  // the recursion of a chain such as Not Not Not x.
  if (!at(Tok::KwNot)) return parseBinary(kCompareLevel);
  const Token& op = cur();
  ++pos_;
  Nest nest(*this, op);
  countOperator(op);
  return makeUnary(ar_, UnOp::Not, parseNot(), op.line);
}

// unary := ("-" | "+") unary | power
// Unary minus binds looser than "^": -2^2 is -4.
Expr* Compiler::parseUnary() {
  // A leading "+" builds no node. It only checks that the operand is numeric and returns the
  // operand itself. Nest bounds recursion through long runs of signs.
  if (!at(Tok::Minus) && !at(Tok::Plus)) return parsePow();
  const Token& op = cur();
  ++pos_;
  Nest nest(*this, op);
  countOperator(op);
  Expr* e = parseUnary();
  if (op.kind == Tok::Plus) {
    if (!isNumeric(e->type)) error(op, CompileCode::TypeMismatch, "Type mismatch");
    return e;
  }
  return makeUnary(ar_, UnOp::Neg, e, op.line);
}

// power := primary { "^" { "-" | "+" } primary }
// Groups from the left, as every binary level does: 2^3^2 is (2^3)^2 = 64. The exponent's own
// signs take only the primary after them: 2^-1^2 is (2^-1)^2.
Expr* Compiler::parsePow() {
  Expr* l = parsePrimary();
  while (at(Tok::Caret)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    // The exponent may carry its own sign: 2^-1.
    int negations = 0;
    while (at(Tok::Minus) || at(Tok::Plus)) {
      if (at(Tok::Minus)) ++negations;
      countOperator(cur());
      ++pos_;
    }
    // The exponent is a primary, not a unary expression, which is why its signs are gathered in
    // the loop above instead of by parseUnary.
    Expr* r = parsePrimary();
    if (negations % 2) r = makeUnary(ar_, UnOp::Neg, r, op.line);
    l = makeBinary(ar_, BinOp::Pow, l, r, op.line);
  }
  return l;
}

// primary := number | text | True | False | "(" expr ")" | name
Expr* Compiler::parsePrimary() {
  // Each literal case consumes its one token and builds a constant node. A parenthesised
  // expression builds no node of its own; it only nests the parse, and Nest bounds that nesting.
  const Token& t = cur();
  Num v{};
  switch (t.kind) {
    case Tok::IntLit:
      ++pos_;
      v.i = t.ival;
      return ar_.make<ConstNum>(Type::Integer, v);
    case Tok::DoubleLit:
      ++pos_;
      v.d = t.dval;
      return ar_.make<ConstNum>(Type::Double, v);
    case Tok::StringLit:
      ++pos_;
      return ar_.make<ConstStr>(t.text);
    case Tok::KwTrue:
    case Tok::KwFalse:
      ++pos_;
      v.b = t.kind == Tok::KwTrue;
      return ar_.make<ConstNum>(Type::Boolean, v);
    case Tok::LParen: {
      ++pos_;
      Nest nest(*this, t);
      Expr* e = parseExpr();
      expect(Tok::RParen, "\")\"");
      return e;
    }
    case Tok::Ident:
      return parseName();
    default:
      unexpected(t);
  }
}

// A constant returns the node made at its declaration, so every use shares that one node.
// Variables get a fresh node that reads their frame slot.
Expr* Compiler::variable(const Symbol& sym) {
  if (sym.kind == Symbol::Kind::Const) return sym.constant;
  if (sym.type == Type::String) return ar_.make<VarStr>(sym.slot);
  return ar_.make<VarNum>(sym.type, sym.slot);
}

// ubound := "UBound" "(" list-name ")"
Expr* Compiler::parseUBound(const Token& name) {
  expect(Tok::LParen, "\"(\"");
  const Token& list = expect(Tok::Ident, "list name");
  const Symbol* sym = lookup(foldName(list.text));
  if (!sym) error(list, CompileCode::UndefinedIdentifier, "Undefined identifier: " + list.text);
  if (sym->kind != Symbol::Kind::List) error(list, CompileCode::TypeMismatch, "Not a list: " + list.text);
  expect(Tok::RParen, "\")\"");
  return ar_.make<UBound>(sym->slot, sym->type == Type::String);
}

// name := variable | constant | list "(" expr ")" | function "(" args | function without arguments
Expr* Compiler::parseName() {
  // With "(" the name resolves in this order: list element, procedure, faulty header, UBound,
  // library function. Without "(" the order is variable or constant, library constant, procedure
  // without arguments, library function with no required arguments.
  const Token& name = cur();
  const std::string f = foldName(name.text);
  ++pos_;
  const Symbol* sym = lookup(f);
  if (at(Tok::LParen)) {
    if (sym && sym->kind == Symbol::Kind::List) {
      ++pos_;
      Nest nest(*this, name);
      // The index is converted to Integer at compile time, so the element node always receives an
      // Integer index.
      Expr* idx = convertTo(parseExpr(), Type::Integer, name);
      expect(Tok::RParen, "\")\"");
      if (sym->type == Type::String) return ar_.make<ElemStr>(sym->slot, idx);
      return ar_.make<ElemNum>(sym->type, sym->slot, idx);
    }
    Procedure* p = findProcedure(f);
    // If the name belongs to a header that failed to parse, that header's error is thrown here
    // instead of "Unknown function".
    if (!p) reportFaultyHeader(name);
    if (!p && f == "ubound") return parseUBound(name);
    const LibraryFunction* lib = p ? nullptr : findLibraryFunction(f);
    if (!p && !lib) {
      // The name is a scalar variable or constant followed by "(", so it is reported as not being
      // a list.
      if (sym) error(name, CompileCode::TypeMismatch, "Not a list: " + name.text);
      error(name, CompileCode::UnknownFunction, "Unknown function: " + name.text);
    }
    ++pos_;
    std::vector<Expr*> args = parseArgs();
    if (p) {
      // A Sub has no value, so calling it inside an expression is a type mismatch.
      if (p->isSub) error(name, CompileCode::TypeMismatch, "Type mismatch");
      return callProcedure(name, p, std::move(args));
    }
    return callLibrary(name, std::move(args));
  }
  if (sym) {
    if (sym->kind == Symbol::Kind::List) error(name, CompileCode::TypeMismatch, "Type mismatch");
    return variable(*sym);
  }
  if (Expr* k = libraryConstant(ar_, f)) return k;
  Procedure* p = findProcedure(f);
  if (!p) reportFaultyHeader(name);
  if (p) {
    if (p->isSub) error(name, CompileCode::TypeMismatch, "Type mismatch");
    return callProcedure(name, p, {});
  }
  // A library function whose minArgs is 0 may be called without parentheses. One with required
  // arguments falls through to the argument-count error.
  if (const LibraryFunction* lib = findLibraryFunction(f); lib && lib->minArgs == 0) return callLibrary(name, {});
  if (findLibraryFunction(f))
    error(name, CompileCode::ArgumentCount, "Wrong number of arguments: " + name.text);
  error(name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + name.text);
}

// args := ")" | expr { "," expr } ")"   (after the opening "(")
std::vector<Expr*> Compiler::parseArgs() {
  // The caller has already consumed the "(", so toks_[pos_ - 1] is that parenthesis, and it is
  // charged to the nesting count like a grouping parenthesis.
  Nest nest(*this, toks_[pos_ - 1]);   // the "(" of a call nests as any parenthesis
  std::vector<Expr*> args;
  if (accept(Tok::RParen)) return args;
  for (;;) {
    args.push_back(parseExpr());
    if (accept(Tok::RParen)) return args;
    expect(Tok::Comma, "\",\" or \")\"");
  }
}

Expr* Compiler::callProcedure(const Token& name, Procedure* p, std::vector<Expr*> args) {
  // The argument count must match the parameter count exactly. Each argument is then converted to
  // its parameter's type, so Call::invoke can store each value by the parameter's type alone.
  if (args.size() != p->params.size())
    error(name, CompileCode::ArgumentCount, "Wrong number of arguments: " + p->name);
  for (std::size_t k = 0; k < args.size(); ++k) args[k] = convertTo(args[k], p->params[k].type, name);
  return ar_.make<Call>(p->isSub ? Type::None : p->result, p, std::move(args));
}

Expr* Compiler::callLibrary(const Token& name, std::vector<Expr*> args) {
  // Looked up again by name; both callers have already found a library function under this name.
  const LibraryFunction* lib = findLibraryFunction(foldName(name.text));
  const int n = static_cast<int>(args.size());
  // The count must lie within minArgs..maxArgs inclusive. After that, Sub calls (type None) are
  // rejected as arguments before the library's builder runs.
  if (n < lib->minArgs || n > lib->maxArgs)
    error(name, CompileCode::ArgumentCount, std::string("Wrong number of arguments: ") + lib->name);
  for (Expr* a : args)
    if (a->type == Type::None) error(name, CompileCode::TypeMismatch, "Type mismatch");
  return lib->build(ar_, args, name.line);
}

}  // namespace script
