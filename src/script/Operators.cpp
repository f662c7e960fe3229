/*
 * Builds the typed nodes of unary and binary operators and of type conversions while compiling,
 * throwing a TypeMismatch CompileError for operand types an operator does not accept. Integer
 * pairs get wrapping 32-bit nodes and mixed numeric pairs get Double nodes, each instantiated for
 * the accessor shape of its operands. Where an operand can absorb the outer operation, the fused
 * form from nestInto or compareWithConstant is used. When every operand is a literal, the built
 * node is evaluated once and replaced by a literal, unless evaluating it raises a RuntimeError.
 */
#include "script/Operators.h"

#include "script/OperatorNodes.h"
#include "script/Values.h"

namespace script {
namespace {

[[noreturn]] void mismatch(int line) {
  throw CompileError{line, CompileCode::TypeMismatch, "Type mismatch"};
}

// These codes must match the op numbering of Expr::nestInto; -1 (Pow) means no nested form is
// tried.
template <class Op>
constexpr int arithmeticCode() {
  if constexpr (std::is_same_v<Op, ops::Add>) return 0;
  else if constexpr (std::is_same_v<Op, ops::Sub>) return 1;
  else if constexpr (std::is_same_v<Op, ops::Mul>) return 2;
  else if constexpr (std::is_same_v<Op, ops::Div>) return 3;
  else return -1;
}

// Numbering of Expr::compareWithConstant; the final fallback 5 stands for Ge.
template <class Op>
constexpr int comparisonCode() {
  if constexpr (std::is_same_v<Op, ops::Eq>) return 0;
  else if constexpr (std::is_same_v<Op, ops::Ne>) return 1;
  else if constexpr (std::is_same_v<Op, ops::Lt>) return 2;
  else if constexpr (std::is_same_v<Op, ops::Gt>) return 3;
  else if constexpr (std::is_same_v<Op, ops::Le>) return 4;
  else return 5;
}

template <class Op>
Expr* binD(Arena& ar, Expr* l, Expr* r) {
  if constexpr (arithmeticCode<Op>() >= 0) {
    // For `a * b + c` the product on the left fuses into one BinD<Add, Inner, VarD>; then `c + a *
    // b` is tried with the product on the right.
    if (Expr* e = l->nestInto(ar, arithmeticCode<Op>(), true, r)) return e;
    if (Expr* e = r->nestInto(ar, arithmeticCode<Op>(), false, l)) return e;
  }
  // Otherwise each pair of operand shapes gets its own BinD instance, e.g. BinD<Sub, VarD, KonD>
  // for `x - 1`.
  return ops::asDouble(l, [&](auto la) {
    return ops::asDouble(r, [&](auto ra) -> Expr* {
      return ar.make<ops::BinD<Op, decltype(la), decltype(ra)>>(la, ra);
    });
  });
}

template <class Op>
Expr* binI(Arena& ar, Expr* l, Expr* r) {
  return ops::asInt(l, [&](auto la) {
    return ops::asInt(r, [&](auto ra) -> Expr* {
      return ar.make<ops::BinI<Op, decltype(la), decltype(ra)>>(la, ra);
    });
  });
}

template <class Op>
Expr* cmpNum(Arena& ar, Expr* l, Expr* r) {
  if (l->type == Type::Integer && r->type == Type::Integer) {
    // A literal on the right lets a two-leaf Integer left side do its work inside the comparison,
    // as in `k Mod 2 = 0`; other shapes fall back to a plain Cmp.
    if (r->kind == Expr::Kind::Const)
      if (Expr* e = l->compareWithConstant(ar, comparisonCode<Op>(), r->value.i)) return e;
    return ops::asInt(l, [&](auto la) {
      return ops::asInt(r, [&](auto ra) -> Expr* {
        return ar.make<ops::Cmp<Op, decltype(la), decltype(ra)>>(la, ra);
      });
    });
  }
  // A mixed Integer and Double pair compares as Doubles.
  return ops::asDouble(l, [&](auto la) {
    return ops::asDouble(r, [&](auto ra) -> Expr* {
      return ar.make<ops::Cmp<Op, decltype(la), decltype(ra)>>(la, ra);
    });
  });
}

template <class Op>
Expr* compare(Arena& ar, Expr* l, Expr* r, int line) {
  if (isNumeric(l->type) && isNumeric(r->type)) return cmpNum<Op>(ar, l, r);
  if (l->type == Type::String && r->type == Type::String) return ar.make<ops::CmpS<Op>>(l, r);
  if (l->type == Type::Boolean && r->type == Type::Boolean) {
    // Booleans only test equality: for Lt through Ge nothing is returned here and the mismatch
    // below is thrown.
    if constexpr (std::is_same_v<Op, ops::Eq> || std::is_same_v<Op, ops::Ne>)
      return ar.make<ops::CmpB<Op>>(l, r);
  }
  mismatch(line);
}

Expr* build(Arena& ar, BinOp op, Expr* l, Expr* r, int line) {
  const Type lt = l->type, rt = r->type;
  const bool num = isNumeric(lt) && isNumeric(rt);
  // Only two Integers use the wrapping integer operations; one Double operand makes the whole
  // operation Double.
  const bool ints = lt == Type::Integer && rt == Type::Integer;
  switch (op) {
    case BinOp::Add:
      if (lt == Type::String && rt == Type::String) return ar.make<ops::Concat>(l, r);
      if (!num) mismatch(line);
      return ints ? binI<ops::AddI>(ar, l, r) : binD<ops::Add>(ar, l, r);
    case BinOp::Sub:
      if (!num) mismatch(line);
      return ints ? binI<ops::SubI>(ar, l, r) : binD<ops::Sub>(ar, l, r);
    case BinOp::Mul:
      if (!num) mismatch(line);
      return ints ? binI<ops::MulI>(ar, l, r) : binD<ops::Mul>(ar, l, r);
    case BinOp::Div:
      if (!num) mismatch(line);
      // `/` is always Double, so 7 / 2 gives 3.5 even for two Integers.
      return binD<ops::Div>(ar, l, r);
    case BinOp::Pow:
      if (!num) mismatch(line);
      return binD<ops::Pow>(ar, l, r);
    case BinOp::IDiv:
    case BinOp::Mod: {
      if (!num) mismatch(line);
      // `\` and Mod work on Integers, so Double operands are converted first.
      Expr* a = convert(ar, l, Type::Integer, line);
      Expr* b = convert(ar, r, Type::Integer, line);
      if (op == BinOp::IDiv) return binI<ops::IDivI>(ar, a, b);
      // A literal above 1 with a single bit set: 8 & 7 is 0 and takes ModPow2I, while 6 & 5 is 4
      // and takes ModI; 1, 0 and negative literals always take ModI.
      if (b->kind == Expr::Kind::Const && b->value.i > 1 && (b->value.i & (b->value.i - 1)) == 0)
        return binI<ops::ModPow2I>(ar, a, b);
      return binI<ops::ModI>(ar, a, b);
    }
    case BinOp::Eq: return compare<ops::Eq>(ar, l, r, line);
    case BinOp::Ne: return compare<ops::Ne>(ar, l, r, line);
    case BinOp::Lt: return compare<ops::Lt>(ar, l, r, line);
    case BinOp::Gt: return compare<ops::Gt>(ar, l, r, line);
    case BinOp::Le: return compare<ops::Le>(ar, l, r, line);
    case BinOp::Ge: return compare<ops::Ge>(ar, l, r, line);
    case BinOp::And:
    case BinOp::Or:
    case BinOp::Xor:
      if (lt == Type::Boolean && rt == Type::Boolean) {
        if (op == BinOp::And) return ar.make<ops::AndB>(l, r);
        if (op == BinOp::Or) return ar.make<ops::OrB>(l, r);
        return ar.make<ops::XorB>(l, r);
      }
      // Bitwise And, Or and Xor accept only two Integers; a Double or mixed pair is a mismatch.
      if (!ints) mismatch(line);
      if (op == BinOp::And) return binI<ops::BitAnd>(ar, l, r);
      if (op == BinOp::Or) return binI<ops::BitOr>(ar, l, r);
      return binI<ops::BitXor>(ar, l, r);
  }
  mismatch(line);
}

}  // namespace

Expr* convert(Arena& ar, Expr* e, Type target, int line) {
  // A literal that needs converting is folded, so the Integer literal 2 used as a Double becomes
  // the literal 2.0.
  if (e->type == target) return e;
  const bool k = e->kind == Expr::Kind::Const;
  if (target == Type::Double && e->type == Type::Integer) {
    Expr* out = ar.make<IntToDouble>(e);
    return k ? fold(ar, out) : out;
  }
  if (target == Type::Integer && e->type == Type::Double) {
    Expr* out = ar.make<DoubleToInt>(e);
    return k ? fold(ar, out) : out;
  }
  mismatch(line);
}

Expr* fold(Arena& ar, Expr* e) {
  if (e->kind == Expr::Kind::Const) return e;
  Ctx c;
  try {
    switch (e->type) {
      case Type::Integer: { Num v; v.i = e->i(c); return ar.make<ConstNum>(Type::Integer, v); }
      case Type::Double: { Num v; v.d = e->d(c); return ar.make<ConstNum>(Type::Double, v); }
      case Type::Boolean: { Num v; v.b = e->b(c); return ar.make<ConstNum>(Type::Boolean, v); }
      case Type::String: {
        std::string s;
        e->s(c, s);
        return ar.make<ConstStr>(std::move(s));
      }
      // None has no value to keep, so the node is returned as it is.
      case Type::None: break;
    }
  } catch (const RuntimeError&) {
  }
  return e;
}

namespace {
// Texts joined at compile time stay short: the arena keeps every partial text of a chain, so
// folding long literals would take memory in the square of the chain's length.
constexpr std::size_t kMaxFoldedText = 4096;

bool foldable(const Expr* l, const Expr* r) {
  if (l->kind != Expr::Kind::Const || r->kind != Expr::Kind::Const) return false;
  if (l->type != Type::String) return true;
  // Two literal texts of 3000 and 2000 characters sum to 5000, above the limit, so they stay a
  // Concat.
  return static_cast<const ConstStr*>(l)->text.size() + static_cast<const ConstStr*>(r)->text.size() <= kMaxFoldedText;
}
}  // namespace

Expr* makeBinary(Arena& ar, BinOp op, Expr* l, Expr* r, int line) {
  // The node is built before folding, so a type error is thrown even when both operands are
  // literals.
  Expr* e = build(ar, op, l, r, line);
  return foldable(l, r) ? fold(ar, e) : e;
}

Expr* makeUnary(Arena& ar, UnOp op, Expr* e, int line) {
  Expr* out = nullptr;
  if (op == UnOp::Neg) {
    if (e->type == Type::Double) out = ar.make<ops::NegD>(e);
    else if (e->type == Type::Integer) out = ar.make<ops::NegI>(e);
  } else {
    if (e->type == Type::Boolean) out = ar.make<ops::NotB>(e);
    else if (e->type == Type::Integer) out = ar.make<ops::NotI>(e);
  }
  if (!out) mismatch(line);
  // A negated or inverted literal such as -5 becomes a literal itself.
  return e->kind == Expr::Kind::Const ? fold(ar, out) : out;
}

}  // namespace script
