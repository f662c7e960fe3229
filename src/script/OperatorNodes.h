#pragma once
// Typed operator nodes. Operands are read through small accessors so that the common shapes
// (a variable, a literal, an Integer read as a Double) cost no extra virtual call.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "script/Nodes.h"
#include "text/Strings.h"

namespace script::ops {

// --- operand accessors --------------------------------------------------------------------
struct AnyD { Expr* e; double get(Ctx& c) const { return e->d(c); } };
struct VarD { int slot; double get(Ctx& c) const { return c.n[slot].d; } };
struct KonD { double v; double get(Ctx&) const { return v; } };
struct AnyID { Expr* e; double get(Ctx& c) const { return e->i(c); } };
struct VarID { int slot; double get(Ctx& c) const { return c.n[slot].i; } };

struct AnyI { Expr* e; std::int32_t get(Ctx& c) const { return e->i(c); } };
struct VarI { int slot; std::int32_t get(Ctx& c) const { return c.n[slot].i; } };
struct KonI { std::int32_t v; std::int32_t get(Ctx&) const { return v; } };

// An operation of two leaves done inline inside another node (`k Mod 2 = 0`, `t * x / k`).
template <class T, class Op, class L, class R>
struct Inner {
  L l;
  R r;
  T get(Ctx& c) const {
    const T a = l.get(c);
    return Op::f(c, a, r.get(c));
  }
};

template <class T>
inline constexpr bool isLeafI = std::is_same_v<T, VarI> || std::is_same_v<T, KonI>;
template <class T>
inline constexpr bool isLeafD = std::is_same_v<T, VarD> || std::is_same_v<T, KonD> || std::is_same_v<T, VarID>;

// Calls f with the accessor that reads e (Double or Integer) as a Double.
template <class F>
Expr* asDouble(Expr* e, F&& f) {
  if (e->type == Type::Double) {
    if (e->kind == Expr::Kind::Var) return f(VarD{e->slot});
    if (e->kind == Expr::Kind::Const) return f(KonD{e->value.d});
    return f(AnyD{e});
  }
  if (e->kind == Expr::Kind::Var) return f(VarID{e->slot});
  if (e->kind == Expr::Kind::Const) return f(KonD{static_cast<double>(e->value.i)});
  return f(AnyID{e});
}

template <class F>
Expr* asInt(Expr* e, F&& f) {
  if (e->kind == Expr::Kind::Var) return f(VarI{e->slot});
  if (e->kind == Expr::Kind::Const) return f(KonI{e->value.i});
  return f(AnyI{e});
}

// --- operations ---------------------------------------------------------------------------
struct Add { template <class T> static T f(Ctx&, T a, T b) { return a + b; } };
struct Sub { template <class T> static T f(Ctx&, T a, T b) { return a - b; } };
struct Mul { template <class T> static T f(Ctx&, T a, T b) { return a * b; } };
struct Div { static double f(Ctx&, double a, double b) { return a / b; } };
struct Pow { static double f(Ctx&, double a, double b) { return std::pow(a, b); } };

// Integer arithmetic wraps around on overflow, as 32-bit registers do.
struct AddI { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b)); } };
struct SubI { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b)); } };
struct MulI { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b)); } };
struct IDivI { static std::int32_t f(Ctx& c, std::int32_t a, std::int32_t b) {
  if (b == 0) c.fail("Division by zero");
  if (b == -1) return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
  return a / b; } };
struct ModI { static std::int32_t f(Ctx& c, std::int32_t a, std::int32_t b) {
  if (b == 0) c.fail("Division by zero");
  if (b == -1) return 0;
  return a % b; } };
// Mod by a literal power of two (`k Mod 2`): the remainder from the low bits, with the sign of
// the dividend as ModI gives it, and no division, which would compete with the Double divisions
// of the same loop for the one divider.
struct ModPow2I { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t m) {
  const std::int32_t r = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(m - 1));
  return a < 0 && r != 0 ? r - m : r; } };
struct BitAnd { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) { return a & b; } };
struct BitOr { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) { return a | b; } };
struct BitXor { static std::int32_t f(Ctx&, std::int32_t a, std::int32_t b) { return a ^ b; } };

struct Eq { template <class T> static bool f(T a, T b) { return a == b; } };
struct Ne { template <class T> static bool f(T a, T b) { return a != b; } };
struct Lt { template <class T> static bool f(T a, T b) { return a < b; } };
struct Gt { template <class T> static bool f(T a, T b) { return a > b; } };
struct Le { template <class T> static bool f(T a, T b) { return a <= b; } };
struct Ge { template <class T> static bool f(T a, T b) { return a >= b; } };

// Calls f with the accessor of a leaf (a variable or a literal read as a Double); false when e is
// no leaf.
template <class F>
bool asLeafD(Expr* e, F&& f) {
  if (e->kind == Expr::Kind::Other) return false;
  if (e->type == Type::Double) {
    if (e->kind == Expr::Kind::Var) f(VarD{e->slot});
    else f(KonD{e->value.d});
    return true;
  }
  if (e->type != Type::Integer) return false;
  if (e->kind == Expr::Kind::Var) f(VarID{e->slot});
  else f(KonD{static_cast<double>(e->value.i)});
  return true;
}

// --- nodes --------------------------------------------------------------------------------
// `v = a op b` as one statement: the assignment of the most common shape costs no call more
// than the operation itself.
template <class T, class Op, class L, class R>
struct AssignBin final : Stmt {
  AssignBin(int sl, L a, R b) : slot(sl), l(a), r(b) {}
  Flow exec(Ctx& c) override {
    const T a = l.get(c);
    const T v = Op::f(c, a, r.get(c));
    if constexpr (std::is_same_v<T, double>) c.n[slot].d = v;
    else c.n[slot].i = v;
    return Flow::Normal;
  }
  int slot;
  L l;
  R r;
};

template <class Op, class L, class R>
struct BinD final : Expr {
  BinD(L a, R b) : Expr(Type::Double), l(a), r(b) {}
  double d(Ctx& c) override {
    const double a = l.get(c);
    return Op::f(c, a, r.get(c));
  }
  Stmt* assignInto(Arena& ar, int slot) override { return ar.make<AssignBin<double, Op, L, R>>(slot, l, r); }
  Expr* nestInto(Arena& ar, int op, bool thisLeft, Expr* other) override;
  L l;
  R r;
};

template <class Op, class L, class R>
struct BinI final : Expr {
  BinI(L a, R b) : Expr(Type::Integer), l(a), r(b) {}
  std::int32_t i(Ctx& c) override {
    const std::int32_t a = l.get(c);
    return Op::f(c, a, r.get(c));
  }
  Stmt* assignInto(Arena& ar, int slot) override { return ar.make<AssignBin<std::int32_t, Op, L, R>>(slot, l, r); }
  Expr* compareWithConstant(Arena& ar, int op, std::int32_t k) override;
  L l;
  R r;
};

template <class Op, class L, class R>
struct Cmp final : Expr {
  Cmp(L a, R b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override {
    const auto a = l.get(c);
    return Op::f(a, r.get(c));
  }
  L l;
  R r;
};

template <class Op>
struct CmpB final : Expr {
  CmpB(Expr* a, Expr* b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override {
    const bool a = l->b(c);
    return Op::f(a, r->b(c));
  }
  Expr* l;
  Expr* r;
};

// Strings compare with the program's one rule: ASCII case-insensitive.
template <class Op>
struct CmpS final : Expr {
  CmpS(Expr* a, Expr* b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override {
    Scratch ta(c), tb(c);
    const std::string_view a = l->sv(c, ta.buf);
    const std::string_view b = r->sv(c, tb.buf);
    // Comparing long texts is work that polls, as a built-in's is.
    if (const std::size_t n = a.size() < b.size() ? a.size() : b.size(); n >= kMemoryCheckFrom) c.work(n);
    return Op::f(text::CompareText(a, b), 0);
  }
  Expr* l;
  Expr* r;
};

// Only products of two leaves are nested: `a * b` inside a sum or a quotient is the shape that
// counts, and every further shape multiplies the node types.
template <class Op, class L, class R>
Expr* BinD<Op, L, R>::nestInto(Arena& ar, int op, bool thisLeft, Expr* other) {
  if constexpr (std::is_same_v<Op, Mul> && isLeafD<L> && isLeafD<R>) {
    using In = Inner<double, Mul, L, R>;
    const In in{l, r};
    Expr* out = nullptr;
    asLeafD(other, [&](auto o) {
      using O = decltype(o);
      auto make = [&](auto opTag) -> Expr* {
        using OuterOp = decltype(opTag);
        if (thisLeft) return ar.make<BinD<OuterOp, In, O>>(in, o);
        return ar.make<BinD<OuterOp, O, In>>(o, in);
      };
      switch (op) {
        case 0: out = make(Add{}); break;
        case 1: out = make(Sub{}); break;
        case 2: out = make(Mul{}); break;
        case 3: out = make(Div{}); break;
        default: break;
      }
    });
    return out;
  } else {
    return nullptr;
  }
}

template <class Op, class L, class R>
Expr* BinI<Op, L, R>::compareWithConstant(Arena& ar, int op, std::int32_t k) {
  if constexpr (isLeafI<L> && isLeafI<R>) {
    using In = Inner<std::int32_t, Op, L, R>;
    const In in{l, r};
    const KonI kk{k};
    switch (op) {
      case 0: return ar.make<Cmp<Eq, In, KonI>>(in, kk);
      case 1: return ar.make<Cmp<Ne, In, KonI>>(in, kk);
      case 2: return ar.make<Cmp<Lt, In, KonI>>(in, kk);
      case 3: return ar.make<Cmp<Gt, In, KonI>>(in, kk);
      case 4: return ar.make<Cmp<Le, In, KonI>>(in, kk);
      case 5: return ar.make<Cmp<Ge, In, KonI>>(in, kk);
      default: return nullptr;
    }
  } else {
    return nullptr;
  }
}

struct AndB final : Expr {
  AndB(Expr* a, Expr* b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override { return l->b(c) && r->b(c); }
  Expr* l;
  Expr* r;
};
struct OrB final : Expr {
  OrB(Expr* a, Expr* b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override { return l->b(c) || r->b(c); }
  Expr* l;
  Expr* r;
};
struct XorB final : Expr {
  XorB(Expr* a, Expr* b) : Expr(Type::Boolean), l(a), r(b) {}
  bool b(Ctx& c) override {
    const bool a = l->b(c);
    return a != r->b(c);
  }
  Expr* l;
  Expr* r;
};
struct NotB final : Expr {
  explicit NotB(Expr* a) : Expr(Type::Boolean), e(a) {}
  bool b(Ctx& c) override { return !e->b(c); }
  Expr* e;
};
struct NotI final : Expr {
  explicit NotI(Expr* a) : Expr(Type::Integer), e(a) {}
  std::int32_t i(Ctx& c) override { return ~e->i(c); }
  Expr* e;
};
struct NegD final : Expr {
  explicit NegD(Expr* a) : Expr(Type::Double), e(a) {}
  double d(Ctx& c) override { return -e->d(c); }
  Expr* e;
};
struct NegI final : Expr {
  explicit NegI(Expr* a) : Expr(Type::Integer), e(a) {}
  std::int32_t i(Ctx& c) override { return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(e->i(c))); }
  Expr* e;
};

struct Concat final : Expr {
  Concat(Expr* a, Expr* b) : Expr(Type::String), l(a), r(b) {}
  void s(Ctx& c, std::string& out) override {
    l->s(c, out);
    r->s(c, out);
  }
  Expr* l;
  Expr* r;
};

}  // namespace script::ops
