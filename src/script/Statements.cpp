/*
 * Runs statement nodes: each exec reads its expressions through the typed accessors (d, i, b, s)
 * against the frame bound in Ctx, and returns a Flow that tells the enclosing block or loop to go
 * on, leave a loop, or return. Loops call c.tick after each turn so the host is polled. Texts are
 * built in Scratch buffers taken from Ctx's stack and then swapped into place. Errors go through
 * c.fail, which throws a RuntimeError carrying c.line.
 */
#include "script/Statements.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "script/Calls.h"
#include "text/Convert.h"

namespace script {

// The value's expression may build a fused statement for this slot. Otherwise the AssignNum
// specialization is picked by the value's type, and any type other than Double or Integer gets the
// Boolean node.
Stmt* makeAssignNum(Arena& ar, int slot, Expr* value) {
  if (Stmt* fused = value->assignInto(ar, slot)) return fused;
  switch (value->type) {
    case Type::Double: return ar.make<AssignNum<Type::Double>>(slot, value);
    case Type::Integer: return ar.make<AssignNum<Type::Integer>>(slot, value);
    default: return ar.make<AssignNum<Type::Boolean>>(slot, value);
  }
}

Flow AssignStr::exec(Ctx& c) {
  // Built aside first: the value may read the variable it replaces.
  Scratch t(c);
  value->s(c, t.buf);
  // The swap hands the new text to the variable and leaves the old buffer in the scratch slot, so
  // its capacity is reused later.
  c.s[slot].swap(t.buf);
  return Flow::Normal;
}

Flow AssignElem::exec(Ctx& c) {
  // The index and the value are both evaluated before the bound check, so an out-of-range index
  // still runs the value's expression first.
  const std::int32_t k = index->i(c);
  if (value->type == Type::String) {
    Scratch t(c);
    value->s(c, t.buf);
    auto& v = c.a[slot].strs;
    if (k < 0 || static_cast<std::size_t>(k) >= v.size()) c.fail("Index out of range");
    v[static_cast<std::size_t>(k)].swap(t.buf);
    return Flow::Normal;
  }
  // Num is a union: only the member of the value's type is written.
  Num x{};
  switch (value->type) {
    case Type::Double: x.d = value->d(c); break;
    case Type::Integer: x.i = value->i(c); break;
    default: x.b = value->b(c); break;
  }
  auto& v = c.a[slot].nums;
  if (k < 0 || static_cast<std::size_t>(k) >= v.size()) c.fail("Index out of range");
  v[static_cast<std::size_t>(k)] = x;
  return Flow::Normal;
}

Flow DimArray::exec(Ctx& c) {
  std::int64_t count = 0;
  if (upper) {
    // Computed in 64 bits so that an upper bound of INT32_MAX does not overflow. The bound is
    // inclusive: 9 gives 10 elements and -1 gives an empty list, while -2 or less makes count
    // negative and fails.
    count = static_cast<std::int64_t>(upper->i(c)) + 1;
    if (count < 0) c.fail("Index out of range");
    if (count > kMaxArrayElements) c.fail("List too large");
  }
  Array& a = c.a[slot];
  const std::int64_t bytes = count * (elem == Type::String ? 32 : 8);
  // The run-wide count swaps this list's old bytes for the new ones. For example, re-dimming a
  // 100-number list (800 bytes) to 10 texts (320 bytes) gives listBytes - 800 + 320. The check
  // comes before any change, so a failure leaves both the list and the count as they were.
  const std::int64_t total = c.listBytes - listBytes(a) + bytes;
  if (total > kMaxListBytes) c.fail("List too large");
  c.listBytes = total;
  c.work(static_cast<std::size_t>(bytes));   // filling a long list takes time as a long text does
  if (elem == Type::String) {
    a.strs.clear();
    a.strs.resize(static_cast<std::size_t>(count));
  } else {
    a.nums.assign(static_cast<std::size_t>(count), Num{});
  }
  return Flow::Normal;
}

Flow IfStmt::exec(Ctx& c) {
  for (const Branch& br : branches) {
    // c.line is set before each condition so an error in it names that branch's line. The first
    // true branch runs, and its Flow is passed up unchanged.
    c.line = br.line;
    if (br.cond->b(c)) return br.body->exec(c);
  }
  return otherwise ? otherwise->exec(c) : Flow::Normal;
}

namespace {

template <class T>
T& counter(Ctx& c, int slot) {
  // A Double loop keeps its counter in the union's d member, an Integer loop in i.
  if constexpr (std::is_same_v<T, double>) return c.n[slot].d;
  else return c.n[slot].i;
}

// Start, end and step are evaluated once; the body may change the counter.
template <class T, class Get>
Flow runFor(Ctx& c, const ForStmt& f, Get get) {
  const T start = get(f.from);
  const T end = get(f.to);
  const T step = f.step ? get(f.step) : T{1};
  counter<T>(c, f.slot) = start;
  for (;;) {
    const T v = counter<T>(c, f.slot);
    // A step of 0 counts as ascending, so with start <= end the loop goes on until the body moves
    // the counter or exits.
    if (step >= 0 ? !(v <= end) : !(v >= end)) break;   // a NaN ends the loop
    const Flow fl = f.body->exec(c);
    // ExitFor ends only this loop and becomes Normal. ExitDo, Return and Leave go up to the
    // enclosing construct.
    if (fl == Flow::ExitFor) break;
    if (fl != Flow::Normal) return fl;
    c.tick(f.weight);
    if constexpr (std::is_same_v<T, double>) {
      // A NaN step ends the loop after the first turn instead of making the counter NaN.
      if (step != step) break;
      counter<T>(c, f.slot) += step;
    } else {
      // The counter stops rather than wraps at the end of the Integer range.
      const std::int64_t next = static_cast<std::int64_t>(counter<T>(c, f.slot)) + step;
      // The sum is checked in 64 bits. For example, counter 2147483646 with step 5 gives
      // 2147483651, which is above the maximum, so the loop ends with the counter left at
      // 2147483646.
      if (next > std::numeric_limits<std::int32_t>::max() || next < std::numeric_limits<std::int32_t>::min()) break;
      counter<T>(c, f.slot) = static_cast<std::int32_t>(next);
    }
  }
  return Flow::Normal;
}

// The common Integer loop with no Step: the same rules as runFor, with the step's tests gone.
// What the body cannot change (the slot, the statements) is read once, not after every call.
Flow runForByOne(Ctx& c, const ForStmt& f) {
  const std::int32_t start = f.from->i(c);
  const std::int32_t end = f.to->i(c);
  const int slot = f.slot;
  Stmt* const* const first = f.body->stmts.data();
  Stmt* const* const last = first + f.body->stmts.size();
  c.n[slot].i = start;
  while (c.n[slot].i <= end) {
    for (Stmt* const* st = first; st != last; ++st) {
      // Running the statements inline means c.line has to be set here, so errors point at the
      // statement that raised them.
      c.line = (*st)->line;
      const Flow fl = (*st)->exec(c);
      if (fl != Flow::Normal) {
        if (fl == Flow::ExitFor) return Flow::Normal;
        return fl;
      }
    }
    c.tick(f.weight);
    const std::int32_t v = c.n[slot].i;
    // At INT32_MAX the loop stops instead of overflowing v + 1. For example, For i = 2147483647 To
    // 2147483647 runs exactly once.
    if (v == std::numeric_limits<std::int32_t>::max()) break;
    c.n[slot].i = v + 1;
  }
  return Flow::Normal;
}

}  // namespace

Flow ForStmt::exec(Ctx& c) {
  // Double loops take the generic path. Integer loops with no Step take runForByOne, and Integer
  // loops with a Step take the generic path with a 32-bit step.
  if (type == Type::Double) return runFor<double>(c, *this, [&](Expr* e) { return e->d(c); });
  if (!step) return runForByOne(c, *this);
  return runFor<std::int32_t>(c, *this, [&](Expr* e) { return e->i(c); });
}

Flow LoopStmt::exec(Ctx& c) {
  for (;;) {
    if (pre != Test::None) {
      c.line = line;
      // Comparing with (pre == While) covers both tests: While goes on while the condition is
      // true, Until while it is false. For example, Until with a true condition gives true !=
      // false, and the loop breaks.
      if (preCond->b(c) != (pre == Test::While)) break;
    }
    const Flow fl = body->exec(c);
    // Only this loop's own exit kind is turned into Normal. Any other non-Normal flow propagates.
    if (fl == exitFlow) break;
    if (fl != Flow::Normal) return fl;
    if (post != Test::None) {
      c.line = postLine;
      if (postCond->b(c) != (post == Test::While)) break;
    }
    c.tick(weight);
  }
  return Flow::Normal;
}

Flow ReturnStmt::exec(Ctx& c) {
  // A Sub's Return gives Leave. A Function stores its result by type in c.ret or c.retS, where the
  // caller picks it up.
  if (!value) return Flow::Leave;
  switch (value->type) {
    case Type::Double: c.ret.d = value->d(c); break;
    case Type::Integer: c.ret.i = value->i(c); break;
    case Type::Boolean: c.ret.b = value->b(c); break;
    case Type::String: {
      Scratch t(c);
      value->s(c, t.buf);
      c.retS.swap(t.buf);
      break;
    }
    case Type::None: break;
  }
  return Flow::Return;
}

void appendValue(Ctx& c, Expr* e, std::string& out) {
  switch (e->type) {
    case Type::String: e->s(c, out); break;
    case Type::Integer: {
      char buf[16];
      // 16 bytes hold any int32, since the longest is the 11 characters of -2147483648.
      auto r = std::to_chars(buf, buf + sizeof buf, e->i(c));
      out.append(buf, r.ptr);
      break;
    }
    case Type::Double: out += text::Str(e->d(c)); break;
    case Type::Boolean: out += e->b(c) ? "True" : "False"; break;
    // A value of type None is a Call with no result: it runs for its effects and appends nothing.
    case Type::None: static_cast<Call*>(e)->invoke(c); break;
  }
  // The length is checked once more after appending, for the numeric forms that do not check on
  // their own.
  c.checkLength(out.size());
}

Flow PrintStmt::exec(Ctx& c) {
  Scratch t(c);
  // A null value still prints, as an empty line.
  if (value) appendValue(c, value, t.buf);
  c.host->print(t.buf);
  return Flow::Normal;
}

Flow EvalStmt::exec(Ctx& c) {
  switch (value->type) {
    case Type::Double: value->d(c); break;
    case Type::Integer: value->i(c); break;
    case Type::Boolean: value->b(c); break;
    case Type::String: {
      Scratch t(c);
      // The text is built and thrown away; only the expression's effects remain.
      value->s(c, t.buf);
      break;
    }
    case Type::None: static_cast<Call*>(value)->invoke(c); break;
  }
  return Flow::Normal;
}

}  // namespace script
