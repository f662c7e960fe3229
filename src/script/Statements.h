#pragma once
// Statement nodes: assignments, declarations, control flow, Print and calls.

#include <vector>

#include "script/Nodes.h"

namespace script {

// Stores a number or a Boolean in a scalar slot; one node per type, so no test at run time.
template <Type T>
struct AssignNum final : Stmt {
  AssignNum(int sl, Expr* v) : slot(sl), value(v) {}
  Flow exec(Ctx& c) override {
    if constexpr (T == Type::Double) c.n[slot].d = value->d(c);
    else if constexpr (T == Type::Integer) c.n[slot].i = value->i(c);
    else c.n[slot].b = value->b(c);
    return Flow::Normal;
  }
  int slot;
  Expr* value;
};

// The statement `slot = value` for a number or Boolean value of the slot's own type.
Stmt* makeAssignNum(Arena& ar, int slot, Expr* value);

struct AssignStr final : Stmt {
  AssignStr(int sl, Expr* v) : slot(sl), value(v) {}
  Flow exec(Ctx& c) override;
  int slot;
  Expr* value;
};

struct AssignElem final : Stmt {
  AssignElem(int sl, Expr* idx, Expr* v) : slot(sl), index(idx), value(v) {}
  Flow exec(Ctx& c) override;
  int slot;
  Expr* index;
  Expr* value;
};

// Dim and ReDim of a list: upper bound evaluated at run time, elements reset.
struct DimArray final : Stmt {
  DimArray(int sl, Type t, Expr* ub) : slot(sl), elem(t), upper(ub) {}
  Flow exec(Ctx& c) override;
  int slot;
  Type elem;
  Expr* upper;   // null: an empty list
};

struct IfStmt final : Stmt {
  struct Branch {
    Expr* cond;
    int line;
    Block* body;
  };
  Flow exec(Ctx& c) override;
  std::vector<Branch> branches;
  Block* otherwise = nullptr;
};

// If c Then ... [Else ...] End If: the usual shape, without a list of branches to walk.
// A branch of one statement is run directly: each branch then has its own call site, which the
// processor predicts better than one shared by every block.
struct IfElseStmt final : Stmt {
  IfElseStmt(Expr* c, Block* t, Block* e)
      : cond(c), then(t), otherwise(e), thenOnly(single(t)), elseOnly(single(e)) {}
  Flow exec(Ctx& c) override {
    if (cond->b(c)) {
      if (thenOnly) {
        c.line = thenOnly->line;
        return thenOnly->exec(c);
      }
      return then->exec(c);
    }
    if (elseOnly) {
      c.line = elseOnly->line;
      return elseOnly->exec(c);
    }
    return otherwise ? otherwise->exec(c) : Flow::Normal;
  }
  static Stmt* single(Block* b) { return b && b->stmts.size() == 1 ? b->stmts[0] : nullptr; }
  Expr* cond;
  Block* then;
  Block* otherwise;
  Stmt* thenOnly;
  Stmt* elseOnly;
};

struct ForStmt final : Stmt {
  Flow exec(Ctx& c) override;
  Type type = Type::Integer;
  int slot = 0;
  Expr* from = nullptr;
  Expr* to = nullptr;
  Expr* step = nullptr;   // null: 1
  Block* body = nullptr;
  int weight = 1;         // of each turn, for the stop request (kTokensPerTick)
};

struct LoopStmt final : Stmt {   // While/Wend and Do/Loop
  enum class Test : std::uint8_t { None, While, Until };
  Flow exec(Ctx& c) override;
  Flow exitFlow = Flow::ExitDo;
  Test pre = Test::None, post = Test::None;
  Expr* preCond = nullptr;
  Expr* postCond = nullptr;
  int postLine = 0;
  Block* body = nullptr;
  int weight = 1;         // of each turn, for the stop request (kTokensPerTick)
};

struct ExitStmt final : Stmt {
  explicit ExitStmt(Flow f) : flow(f) {}
  Flow exec(Ctx&) override { return flow; }
  Flow flow;
};

struct ReturnStmt final : Stmt {
  explicit ReturnStmt(Expr* v) : value(v) {}
  Flow exec(Ctx& c) override;
  Expr* value;   // null in a Sub
};

struct PrintStmt final : Stmt {
  explicit PrintStmt(Expr* v) : value(v) {}
  Flow exec(Ctx& c) override;
  Expr* value;   // null: an empty line
};

// A call whose result, if any, is not used.
struct EvalStmt final : Stmt {
  explicit EvalStmt(Expr* v) : value(v) {}
  Flow exec(Ctx& c) override;
  Expr* value;
};

// Appends the printed form of any value: numbers as Str writes them, Booleans True/False.
void appendValue(Ctx& c, Expr* e, std::string& out);

}  // namespace script
