#pragma once
// The compiled form: a tree of typed nodes. Every expression node has one static type and is
// evaluated through the method of that type only, so arithmetic never tests types at run time.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/Runtime.h"
#include "script/Types.h"

namespace script {

class Arena;
struct Stmt;

struct Node {
  virtual ~Node() = default;
};

struct Expr : Node {
  enum class Kind : std::uint8_t { Other, Var, Const };

  explicit Expr(Type t) : type(t) {}

  virtual double d(Ctx&);
  virtual std::int32_t i(Ctx&);
  virtual bool b(Ctx&);
  virtual void s(Ctx&, std::string& out);   // appends the text to out
  // The text, either in place (a variable, a literal) or built in tmp.
  virtual std::string_view sv(Ctx& c, std::string& tmp) {
    tmp.clear();
    s(c, tmp);
    return tmp;
  }

  // A statement that stores this value in numeric slot `slot` doing this node's own work
  // itself, one virtual call less per assignment; null where the node has no such form.
  virtual Stmt* assignInto(Arena&, int /*slot*/) { return nullptr; }
  // `this <op> k` (op: 0 Eq, 1 Ne, 2 Lt, 3 Gt, 4 Le, 5 Ge) with this node's work done inline in
  // the comparison; null where the node has no such form.
  virtual Expr* compareWithConstant(Arena&, int /*op*/, std::int32_t /*k*/) { return nullptr; }
  // `this <op> other` (op: 0 Add, 1 Sub, 2 Mul, 3 Div; this on the left when thisLeft) with this
  // node's work done inline in the outer operation; null where there is no such form.
  virtual Expr* nestInto(Arena&, int /*op*/, bool /*thisLeft*/, Expr* /*other*/) { return nullptr; }

  Type type;
  Kind kind = Kind::Other;
  int slot = -1;     // for Kind::Var
  Num value{};       // for Kind::Const (numbers and Booleans)
};

// Return leaves a procedure with a value; Leave (Exit Function, Exit Sub, Return in a Sub)
// without one, so the caller gets the default of the result's type.
enum class Flow : std::uint8_t { Normal, ExitFor, ExitDo, ExitWhile, Return, Leave };

struct Stmt : Node {
  int line = 0;
  virtual Flow exec(Ctx&) = 0;
};

struct Block final : Stmt {
  std::vector<Stmt*> stmts;
  Flow exec(Ctx& c) override {
    for (Stmt* st : stmts) {
      c.line = st->line;
      const Flow f = st->exec(c);
      if (f != Flow::Normal) return f;
    }
    return Flow::Normal;
  }
};

struct Param {
  Type type;
  int slot;
};

// A user Function or Sub (the main program is one too, without parameters).
struct Procedure {
  std::string name;
  bool isSub = false;
  Type result = Type::None;
  std::vector<Param> params;
  int line = 0;
  int nums = 0, strs = 0, arrays = 0;   // frame layout
  Block* body = nullptr;
  int weight = 1;                       // of each call, for the stop request (kTokensPerTick)

  // Run-time: one reusable frame per level of recursion reached so far.
  std::vector<std::unique_ptr<FrameStore>> frames;
  int active = 0;
  FrameStore& enter(Ctx& c);
};

// Owns every node of a compiled program.
class Arena {
public:
  template <class T, class... Args>
  T* make(Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = p.get();
    nodes_.push_back(std::move(p));
    return raw;
  }

private:
  std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace script
