#pragma once
// Calls of user Functions and Subs: a fresh (reused) frame, arguments by value, checked depth.

#include <vector>

#include "script/Nodes.h"

namespace script {

struct Call : Expr {
  Call(Type t, Procedure* p, std::vector<Expr*> a) : Expr(t), proc(p), args(std::move(a)) {}

  void invoke(Ctx& c) {
    if (c.depth >= kMaxCallDepth ||
        static_cast<const char*>(__builtin_frame_address(0)) < c.stackLimit)
      c.fail("Stack overflow");
    c.tick(proc->weight);
    FrameStore& f = proc->enter(c);
    for (std::size_t k = 0; k < args.size(); ++k) {
      const Param& p = proc->params[k];
      switch (p.type) {
        case Type::Double: f.nums[p.slot].d = args[k]->d(c); break;
        case Type::Integer: f.nums[p.slot].i = args[k]->i(c); break;
        case Type::Boolean: f.nums[p.slot].b = args[k]->b(c); break;
        case Type::String: args[k]->s(c, f.strs[p.slot]); break;
        case Type::None: break;
      }
    }
    Num* const sn = c.n;
    std::string* const ss = c.s;
    Array* const sa = c.a;
    const int line = c.line;
    c.bind(f);
    ++c.depth;
    if (proc->body->exec(c) != Flow::Return) {
      // No Return with a value ran: the registers may hold what a nested call returned.
      c.ret = Num{};
      c.retS.clear();
    }
    --c.depth;
    c.n = sn;
    c.s = ss;
    c.a = sa;
    c.line = line;
    --proc->active;
  }

  double d(Ctx& c) override {
    invoke(c);
    return c.ret.d;
  }
  std::int32_t i(Ctx& c) override {
    invoke(c);
    return c.ret.i;
  }
  bool b(Ctx& c) override {
    invoke(c);
    return c.ret.b;
  }
  void s(Ctx& c, std::string& out) override {
    invoke(c);
    c.checkLength(out.size() + c.retS.size());
    out += c.retS;
  }

  Procedure* proc;
  std::vector<Expr*> args;
};

}  // namespace script
