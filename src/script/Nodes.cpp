#include "script/Nodes.h"

#include <cstdlib>

namespace script {

// The compiler only asks a node for the value of its own type; reaching these is a compiler bug.
double Expr::d(Ctx& c) { c.fail("Internal error: not a Double"); }
std::int32_t Expr::i(Ctx& c) { c.fail("Internal error: not an Integer"); }
bool Expr::b(Ctx& c) { c.fail("Internal error: not a Boolean"); }
void Expr::s(Ctx& c, std::string&) { c.fail("Internal error: not a String"); }

FrameStore& Procedure::enter(Ctx& c) {
  if (active == static_cast<int>(frames.size())) {
    auto f = std::make_unique<FrameStore>();
    f->nums.resize(static_cast<std::size_t>(nums));
    f->strs.resize(static_cast<std::size_t>(strs));
    f->arrays.resize(static_cast<std::size_t>(arrays));
    frames.push_back(std::move(f));
  }
  FrameStore& f = *frames[static_cast<std::size_t>(active++)];
  c.listBytes -= f.reset();
  return f;
}

}  // namespace script
