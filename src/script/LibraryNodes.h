#pragma once
// Generic nodes for library functions: a plain function pointer per function.

#include <vector>

#include "script/Nodes.h"
#include "script/OperatorNodes.h"

namespace script::lib {

using FnD = double (*)(Ctx&, Expr* const*);
using FnI = std::int32_t (*)(Ctx&, Expr* const*);
using FnS = void (*)(Ctx&, Expr* const*, std::string&);

struct CallD final : Expr {
  CallD(FnD f, std::vector<Expr*> a) : Expr(Type::Double), fn(f), args(std::move(a)) {}
  double d(Ctx& c) override { return fn(c, args.data()); }
  FnD fn;
  std::vector<Expr*> args;
};

struct CallI final : Expr {
  CallI(FnI f, std::vector<Expr*> a) : Expr(Type::Integer), fn(f), args(std::move(a)) {}
  std::int32_t i(Ctx& c) override { return fn(c, args.data()); }
  FnI fn;
  std::vector<Expr*> args;
};

struct CallS final : Expr {
  CallS(FnS f, std::vector<Expr*> a) : Expr(Type::String), fn(f), args(std::move(a)) {}
  void s(Ctx& c, std::string& out) override { fn(c, args.data(), out); }
  FnS fn;
  std::vector<Expr*> args;
};

// Maths of one Double, with the argument read through an accessor (the hot path of plots).
template <double (*F)(double), class A>
struct Math1 final : Expr {
  explicit Math1(A a) : Expr(Type::Double), arg(a) {}
  double d(Ctx& c) override { return F(arg.get(c)); }
  A arg;
};

template <double (*F)(double, double)>
struct Math2 final : Expr {
  Math2(Expr* a, Expr* b) : Expr(Type::Double), x(a), y(b) {}
  double d(Ctx& c) override {
    const double a = x->d(c);
    return F(a, y->d(c));
  }
  Expr* x;
  Expr* y;
};

}  // namespace script::lib
