#include "script/Library.h"

#include "script/OperatorNodes.h"
#include "script/Operators.h"
#include "script/Values.h"
#include "text/Format.h"

namespace script {
namespace {

void appendFormatted(Ctx& c, std::string& out, double v, const text::FormatPattern& p) {
  if (p.maxLength <= text::kFormatBufferSize) {
    char buf[text::kFormatBufferSize];
    const std::size_t n = text::FormatTo(buf, v, p);
    c.checkLength(out.size() + n);
    out.append(buf, n);
    return;
  }
  // A long pattern costs its length at every call, however short the result: that is work
  // that polls, as a long text's is.
  c.work(p.maxLength);
  const std::string long_ = text::Format(v, p);
  c.checkLength(out.size() + long_.size());
  out += long_;
}

template <class A>
struct FormatConst final : Expr {
  FormatConst(A a, text::FormatPattern p) : Expr(Type::String), arg(a), pattern(std::move(p)) {}
  void s(Ctx& c, std::string& out) override { appendFormatted(c, out, arg.get(c), pattern); }
  A arg;
  text::FormatPattern pattern;
};

struct FormatAny final : Expr {
  FormatAny(Expr* v, Expr* p) : Expr(Type::String), value(v), patternText(p) {}
  void s(Ctx& c, std::string& out) override {
    const double v = value->d(c);
    Scratch t(c);
    const std::string_view p = patternText->sv(c, t.buf);
    // Telling the pattern from the last one reads it whole, and a new one is read twice more
    // (kept, compiled): work that polls, or a loop over a long pattern would hold the run.
    c.work(p.size());
    if (!compiled || p != lastPattern) {
      c.work(2 * p.size());
      lastPattern.assign(p);
      pattern = text::CompilePattern(p);
      compiled = true;
    }
    appendFormatted(c, out, v, pattern);
  }
  Expr* value;
  Expr* patternText;
  bool compiled = false;
  std::string lastPattern;
  text::FormatPattern pattern;
};

}  // namespace

Expr* buildFormat(Arena& ar, std::vector<Expr*>& a, int line) {
  a[0] = convert(ar, a[0], Type::Double, line);
  a[1] = convert(ar, a[1], Type::String, line);
  if (auto* lit = dynamic_cast<ConstStr*>(a[1])) {
    text::FormatPattern p = text::CompilePattern(lit->text);
    return ops::asDouble(a[0], [&](auto acc) -> Expr* {
      return ar.make<FormatConst<decltype(acc)>>(acc, std::move(p));
    });
  }
  return ar.make<FormatAny>(a[0], a[1]);
}

}  // namespace script
