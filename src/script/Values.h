/*
 * Leaf expression nodes read constants from their own fields and variables through Ctx's n, s and
 * a pointers, so what they return belongs to the frame bound at that moment. Each node overrides
 * only the accessors of its own type. Text nodes either append to the caller's buffer after
 * checkLength or return a view with sv. List element nodes evaluate their index and fail with
 * "Index out of range" before they read.
 */
#pragma once
// Leaf and conversion nodes: literals, variables, list elements, Integer <-> Double.

#include <string>

#include "script/Nodes.h"
#include "text/Rounding.h"

namespace script {

struct ConstNum final : Expr {
  ConstNum(Type t, Num v) : Expr(t) {
    // Kind Const and the value stored in the base's value field mark this node as a constant leaf.
    kind = Kind::Const;
    value = v;
  }
  double d(Ctx&) override { return value.d; }
  std::int32_t i(Ctx&) override { return value.i; }
  bool b(Ctx&) override { return value.b; }
};

struct ConstStr final : Expr {
  explicit ConstStr(std::string v) : Expr(Type::String), text(std::move(v)) { kind = Kind::Const; }
  void s(Ctx& c, std::string& out) override {
    // The check uses the length the result would reach, so out never grows past kMaxStringBytes.
    c.checkLength(out.size() + text.size());
    out += text;
  }
  // The view points at the node's own text; no copy is made and the scratch buffer goes unused.
  std::string_view sv(Ctx&, std::string&) override { return text; }
  std::string text;
};

struct VarNum final : Expr {
  VarNum(Type t, int sl) : Expr(t) {
    kind = Kind::Var;
    slot = sl;
  }
  double d(Ctx& c) override { return c.n[slot].d; }
  std::int32_t i(Ctx& c) override { return c.n[slot].i; }
  bool b(Ctx& c) override { return c.n[slot].b; }
};

struct VarStr final : Expr {
  explicit VarStr(int sl) : Expr(Type::String) {
    kind = Kind::Var;
    slot = sl;
  }
  void s(Ctx& c, std::string& out) override {
    const std::string& v = c.s[slot];
    c.checkLength(out.size() + v.size());
    out += v;
  }
  // The view points into the variable and stays valid only until the variable changes.
  std::string_view sv(Ctx& c, std::string&) override { return c.s[slot]; }
};

// Index of a list element, checked against the list's size.
inline std::size_t checkedIndex(Ctx& c, std::int32_t index, std::size_t size) {
  if (index < 0 || static_cast<std::size_t>(index) >= size) c.fail("Index out of range");
  return static_cast<std::size_t>(index);
}

struct ElemNum final : Expr {
  ElemNum(Type t, int sl, Expr* idx) : Expr(t), index(idx) { slot = sl; }
  Num& at(Ctx& c) {
    const std::int32_t k = index->i(c);
    auto& v = c.a[slot].nums;
    // checkedIndex throws before the subscript, so a negative index or one past the end never
    // reaches v.
    return v[checkedIndex(c, k, v.size())];
  }
  double d(Ctx& c) override { return at(c).d; }
  std::int32_t i(Ctx& c) override { return at(c).i; }
  bool b(Ctx& c) override { return at(c).b; }
  Expr* index;
};

struct ElemStr final : Expr {
  ElemStr(int sl, Expr* idx) : Expr(Type::String), index(idx) { slot = sl; }
  const std::string& at(Ctx& c) {
    const std::int32_t k = index->i(c);
    auto& v = c.a[slot].strs;
    return v[checkedIndex(c, k, v.size())];
  }
  void s(Ctx& c, std::string& out) override {
    const std::string& v = at(c);
    c.checkLength(out.size() + v.size());
    out += v;
  }
  std::string_view sv(Ctx& c, std::string&) override { return at(c); }
  Expr* index;
};

struct IntToDouble final : Expr {
  explicit IntToDouble(Expr* e) : Expr(Type::Double), arg(e) {}
  // Every int32 is exact as a double.
  double d(Ctx& c) override { return arg->i(c); }
  Expr* arg;
};

struct DoubleToInt final : Expr {
  explicit DoubleToInt(Expr* e) : Expr(Type::Integer), arg(e) {}
  std::int32_t i(Ctx& c) override { return text::toInt32(arg->d(c)); }
  Expr* arg;
};

}  // namespace script
