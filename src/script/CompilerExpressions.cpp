// Expressions: precedence climbing from Or down to literals, names and calls.
#include "script/Calls.h"
#include "script/Compiler.h"
#include "script/Library.h"
#include "script/Operators.h"
#include "script/Values.h"

namespace script {

namespace {
// Bounds the depth of an expression tree, which the run walks recursively.
constexpr int kMaxOperators = 2000;

struct UBound final : Expr {
  UBound(int sl, bool str) : Expr(Type::Integer), strings(str) { slot = sl; }
  std::int32_t i(Ctx& c) override {
    const Array& a = c.a[slot];
    return static_cast<std::int32_t>(strings ? a.strs.size() : a.nums.size()) - 1;
  }
  bool strings;
};
}  // namespace

void Compiler::countOperator(const Token& at) {
  if (++operators_ > kMaxOperators) error(at, CompileCode::TooComplex, "Expression too complex");
}

Expr* Compiler::convertTo(Expr* e, Type t, const Token& at) {
  if (e->type == Type::None) error(at, CompileCode::TypeMismatch, "Type mismatch");
  return convert(ar_, e, t, at.line);
}

Expr* Compiler::parseExpr() { return parseOr(); }

Expr* Compiler::parseCondition() {
  const Token& t = cur();
  Expr* e = parseExpr();
  if (e->type != Type::Boolean) error(t, CompileCode::TypeMismatch, "Type mismatch");
  return e;
}

Expr* Compiler::parseOr() {
  Expr* l = parseAnd();
  while (at(Tok::KwOr) || at(Tok::KwXor)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseAnd();
    l = makeBinary(ar_, op.kind == Tok::KwOr ? BinOp::Or : BinOp::Xor, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parseAnd() {
  Expr* l = parseNot();
  while (at(Tok::KwAnd)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseNot();
    l = makeBinary(ar_, BinOp::And, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parseNot() {
  if (!at(Tok::KwNot)) return parseCompare();
  const Token& op = cur();
  ++pos_;
  Nest nest(*this, op);
  countOperator(op);
  return makeUnary(ar_, UnOp::Not, parseNot(), op.line);
}

Expr* Compiler::parseCompare() {
  Expr* l = parseAdd();
  for (;;) {
    BinOp op;
    switch (cur().kind) {
      case Tok::Eq: op = BinOp::Eq; break;
      case Tok::Ne: op = BinOp::Ne; break;
      case Tok::Lt: op = BinOp::Lt; break;
      case Tok::Gt: op = BinOp::Gt; break;
      case Tok::Le: op = BinOp::Le; break;
      case Tok::Ge: op = BinOp::Ge; break;
      default: return l;
    }
    const Token& t = cur();
    ++pos_;
    countOperator(t);
    Expr* r = parseAdd();
    l = makeBinary(ar_, op, l, r, t.line);
  }
}

Expr* Compiler::parseAdd() {
  Expr* l = parseMod();
  while (at(Tok::Plus) || at(Tok::Minus)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseMod();
    l = makeBinary(ar_, op.kind == Tok::Plus ? BinOp::Add : BinOp::Sub, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parseMod() {
  Expr* l = parseIDiv();
  while (at(Tok::KwMod)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseIDiv();
    l = makeBinary(ar_, BinOp::Mod, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parseIDiv() {
  Expr* l = parseMul();
  while (at(Tok::Backslash)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseMul();
    l = makeBinary(ar_, BinOp::IDiv, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parseMul() {
  Expr* l = parseUnary();
  while (at(Tok::Star) || at(Tok::Slash)) {
    const Token& op = cur();
    ++pos_;
    countOperator(op);
    Expr* r = parseUnary();
    l = makeBinary(ar_, op.kind == Tok::Star ? BinOp::Mul : BinOp::Div, l, r, op.line);
  }
  return l;
}

// Unary minus binds looser than "^": -2^2 is -4.
Expr* Compiler::parseUnary() {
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
    Expr* r = parsePrimary();
    if (negations % 2) r = makeUnary(ar_, UnOp::Neg, r, op.line);
    l = makeBinary(ar_, BinOp::Pow, l, r, op.line);
  }
  return l;
}

Expr* Compiler::parsePrimary() {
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

Expr* Compiler::variable(const Symbol& sym) {
  if (sym.kind == Symbol::Kind::Const) return sym.constant;
  if (sym.type == Type::String) return ar_.make<VarStr>(sym.slot);
  return ar_.make<VarNum>(sym.type, sym.slot);
}

Expr* Compiler::parseUBound(const Token& name) {
  expect(Tok::LParen, "\"(\"");
  const Token& list = expect(Tok::Ident, "list name");
  const Symbol* sym = lookup(foldName(list.text));
  if (!sym) error(list, CompileCode::UndefinedIdentifier, "Undefined identifier: " + list.text);
  if (sym->kind != Symbol::Kind::List) error(list, CompileCode::TypeMismatch, "Not a list: " + list.text);
  expect(Tok::RParen, "\")\"");
  return ar_.make<UBound>(sym->slot, sym->type == Type::String);
}

Expr* Compiler::parseName() {
  const Token& name = cur();
  const std::string f = foldName(name.text);
  ++pos_;
  const Symbol* sym = lookup(f);
  if (at(Tok::LParen)) {
    if (sym && sym->kind == Symbol::Kind::List) {
      ++pos_;
      Nest nest(*this, name);
      Expr* idx = convertTo(parseExpr(), Type::Integer, name);
      expect(Tok::RParen, "\")\"");
      if (sym->type == Type::String) return ar_.make<ElemStr>(sym->slot, idx);
      return ar_.make<ElemNum>(sym->type, sym->slot, idx);
    }
    Procedure* p = findProcedure(f);
    if (!p) reportFaultyHeader(name);
    if (!p && f == "ubound") return parseUBound(name);
    const LibraryFunction* lib = p ? nullptr : findLibraryFunction(f);
    if (!p && !lib) {
      if (sym) error(name, CompileCode::TypeMismatch, "Not a list: " + name.text);
      error(name, CompileCode::UnknownFunction, "Unknown function: " + name.text);
    }
    ++pos_;
    std::vector<Expr*> args = parseArgs();
    if (p) {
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
  if (const LibraryFunction* lib = findLibraryFunction(f); lib && lib->minArgs == 0) return callLibrary(name, {});
  if (findLibraryFunction(f))
    error(name, CompileCode::ArgumentCount, "Wrong number of arguments: " + name.text);
  error(name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + name.text);
}

std::vector<Expr*> Compiler::parseArgs() {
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
  if (args.size() != p->params.size())
    error(name, CompileCode::ArgumentCount, "Wrong number of arguments: " + p->name);
  for (std::size_t k = 0; k < args.size(); ++k) args[k] = convertTo(args[k], p->params[k].type, name);
  return ar_.make<Call>(p->isSub ? Type::None : p->result, p, std::move(args));
}

Expr* Compiler::callLibrary(const Token& name, std::vector<Expr*> args) {
  const LibraryFunction* lib = findLibraryFunction(foldName(name.text));
  const int n = static_cast<int>(args.size());
  if (n < lib->minArgs || n > lib->maxArgs)
    error(name, CompileCode::ArgumentCount, std::string("Wrong number of arguments: ") + lib->name);
  for (Expr* a : args)
    if (a->type == Type::None) error(name, CompileCode::TypeMismatch, "Type mismatch");
  return lib->build(ar_, args, name.line);
}

}  // namespace script
