/*
 * Builds expression nodes for the built-in functions and the constant Pi. A compiler finds a
 * builder through findLibraryFunction by folded name. Each builder converts its argument
 * expressions with want, or checks them with numericArgs, then wraps them in a lib node whose
 * lambda runs at execution time. String results are appended to an out buffer through
 * appendChecked so Ctx's length limit applies. Text helpers receive c.meter() or are charged
 * through c.work. math1 and math2 send calls with only constant arguments to fold.
 */
#include "script/Library.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "script/LibraryNodes.h"
#include "script/Operators.h"
#include "script/Values.h"
#include "text/Convert.h"
#include "text/Fields.h"
#include "text/Random.h"
#include "text/Rounding.h"
#include "text/Strings.h"

namespace script {
namespace {

using Args = std::vector<Expr*>;

// Converts arguments in order to the listed types. When fewer arguments are given, the extra types
// are ignored, which lets two- and three-argument forms and Input with no argument share this
// helper.
void want(Arena& ar, Args& a, std::initializer_list<Type> types, int line) {
  std::size_t k = 0;
  for (Type t : types) {
    if (k >= a.size()) break;
    a[k] = convert(ar, a[k], t, line);
    ++k;
  }
}

// The check covers what out already holds plus the new text, so the limit applies to the whole
// result and not to each piece.
void appendChecked(Ctx& c, std::string& out, std::string_view more) {
  c.checkLength(out.size() + more.size());
  out += more;
}

// --- maths ---------------------------------------------------------------------------------
double fSin(double x) { return std::sin(x); }
double fCos(double x) { return std::cos(x); }
double fTan(double x) { return std::tan(x); }
double fASin(double x) { return std::asin(x); }
double fACos(double x) { return std::acos(x); }
double fATan(double x) { return std::atan(x); }
double fSinh(double x) { return std::sinh(x); }
double fCosh(double x) { return std::cosh(x); }
double fTanh(double x) { return std::tanh(x); }
double fExp(double x) { return std::exp(x); }
double fLog(double x) { return std::log(x); }
double fLog10(double x) { return std::log10(x); }
double fSqrt(double x) { return std::sqrt(x); }
double fAbs(double x) { return std::fabs(x); }
double fFloor(double x) { return std::floor(x); }
double fCeil(double x) { return std::ceil(x); }
double fRound(double x) { return std::round(x); }
double fATan2(double y, double x) { return std::atan2(y, x); }
double fPow(double x, double y) { return std::pow(x, y); }
// Min and Max pass a NaN on rather than hide it.
double fMin(double a, double b) { return (a != a || b != b) ? a + b : (b < a ? b : a); }
// As with fMin, a NaN operand yields a + b, which is NaN.
double fMax(double a, double b) { return (a != a || b != b) ? a + b : (b > a ? b : a); }

// Takes ops::asDouble's access form of the Double-converted argument to build a Math1 node. A
// constant argument, as in Sqrt(4), sends the node to fold.
template <double (*F)(double)>
Expr* math1(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::Double}, line);
  Expr* e = ops::asDouble(a[0], [&](auto acc) -> Expr* { return ar.make<lib::Math1<F, decltype(acc)>>(acc); });
  return a[0]->kind == Expr::Kind::Const ? fold(ar, e) : e;
}

// Both arguments must be constants for folding. Pow(2, x) stays a runtime node.
template <double (*F)(double, double)>
Expr* math2(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::Double, Type::Double}, line);
  Expr* e = ar.make<lib::Math2<F>>(a[0], a[1]);
  return a[0]->kind == Expr::Kind::Const && a[1]->kind == Expr::Kind::Const ? fold(ar, e) : e;
}

// Throws TypeMismatch if any argument is not numeric, before any conversion happens.
void numericArgs(const Args& a, int line) {
  for (Expr* e : a)
    if (!isNumeric(e->type)) throw CompileError{line, CompileCode::TypeMismatch, "Type mismatch"};
}

// An Integer argument keeps an Integer result. Any other numeric type goes through the Double
// path.
Expr* bAbs(Arena& ar, Args& a, int line) {
  numericArgs(a, line);
  if (a[0]->type == Type::Integer)
    return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
      const std::int32_t v = x[0]->i(c);
      // Negating through unsigned arithmetic avoids signed overflow. The smallest Integer comes
      // back unchanged.
      return v < 0 ? static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(v)) : v;
    }, std::move(a));
  return math1<fAbs>(ar, a, line);
}

// The Integer form is used only when both arguments are Integer. Min(3, 2.5) converts both to
// Double and returns 2.5.
Expr* bMinMax(Arena& ar, Args& a, int line, bool isMin) {
  numericArgs(a, line);
  if (a[0]->type == Type::Integer && a[1]->type == Type::Integer) {
    if (isMin)
      return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
        const std::int32_t p = x[0]->i(c), q = x[1]->i(c);
        return q < p ? q : p;
      }, std::move(a));
    return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
      const std::int32_t p = x[0]->i(c), q = x[1]->i(c);
      return q > p ? q : p;
    }, std::move(a));
  }
  return isMin ? math2<fMin>(ar, a, line) : math2<fMax>(ar, a, line);
}

Expr* bSign(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::Double}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    const double v = x[0]->d(c);
    // A NaN fails both comparisons, so Sign(NaN) is 0.
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
  }, std::move(a));
}

// Rounds toward minus infinity before toInt32, so Int(-2.5) is -3 and Int(2.5) is 2.
Expr* bInt(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::Double}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    return text::toInt32(std::floor(x[0]->d(c)));
  }, std::move(a));
}

// The argument list is always empty here, as the table gives Rnd zero arguments.
Expr* bRnd(Arena& ar, Args& a, int) {
  return ar.make<lib::CallD>([](Ctx&, Expr* const*) { return text::Rnd(); }, std::move(a));
}

// --- text ----------------------------------------------------------------------------------
Expr* bStr(Arena& ar, Args& a, int line) {
  // The number is converted to Double first, so Integer arguments format through text::Str too.
  want(ar, a, {Type::Double}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    appendChecked(c, out, text::Str(x[0]->d(c)));
  }, std::move(a));
}

Expr* bVal(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallD>([](Ctx& c, Expr* const* x) {
    // The Scratch buffer gives sv somewhere to build the text when it is not already stored. The
    // returned view is read before t goes out of scope.
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    c.work(s.size());
    return text::Val(s);
  }, std::move(a));
}

// Same shape as Val, but parses through text::CDbl.
Expr* bCDbl(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallD>([](Ctx& c, Expr* const* x) {
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    c.work(s.size());
    return text::CDbl(s);
  }, std::move(a));
}

// Arguments are text, separator and field number. The text and separator each need their own
// Scratch so both views stay valid together.
Expr* bNthField(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String, Type::String, Type::Integer}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t0(c), t1(c);
    const std::string_view s = x[0]->sv(c, t0.buf);
    const std::string_view sep = x[1]->sv(c, t1.buf);
    const std::int32_t n = x[2]->i(c);
    appendChecked(c, out, text::NthField(s, sep, n, c.meter()));
  }, std::move(a));
}

Expr* bCountFields(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String, Type::String}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    Scratch t0(c), t1(c);
    const std::string_view s = x[0]->sv(c, t0.buf);
    return text::CountFields(s, x[1]->sv(c, t1.buf), c.meter());
  }, std::move(a));
}

// The three-argument form takes the start position first, then text and search string, so want
// lists Integer first.
Expr* bInStr(Arena& ar, Args& a, int line) {
  if (a.size() == 3) {
    want(ar, a, {Type::Integer, Type::String, Type::String}, line);
    return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
      const std::int32_t start = x[0]->i(c);
      Scratch t1(c), t2(c);
      const std::string_view s = x[1]->sv(c, t1.buf);
      return text::InStr(start, s, x[2]->sv(c, t2.buf), c.meter());
    }, std::move(a));
  }
  want(ar, a, {Type::String, Type::String}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    Scratch t0(c), t1(c);
    const std::string_view s = x[0]->sv(c, t0.buf);
    return text::InStr(s, x[1]->sv(c, t1.buf), c.meter());
  }, std::move(a));
}

// Left and Right both pass c.meter() into the text helper, then append its result with the length
// check.
Expr* bLeft(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String, Type::Integer}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    const std::int32_t count = x[1]->i(c);
    appendChecked(c, out, text::Left(s, count, c.meter()));
  }, std::move(a));
}

Expr* bRight(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String, Type::Integer}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    const std::int32_t count = x[1]->i(c);
    appendChecked(c, out, text::Right(s, count, c.meter()));
  }, std::move(a));
}

// With three arguments Mid takes start and length. With two it takes start only.
Expr* bMid(Arena& ar, Args& a, int line) {
  if (a.size() == 3) {
    want(ar, a, {Type::String, Type::Integer, Type::Integer}, line);
    return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
      Scratch t(c);
      const std::string_view s = x[0]->sv(c, t.buf);
      const std::int32_t start = x[1]->i(c);
      const std::int32_t length = x[2]->i(c);
      appendChecked(c, out, text::Mid(s, start, length, c.meter()));
    }, std::move(a));
  }
  want(ar, a, {Type::String, Type::Integer}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    const std::int32_t start = x[1]->i(c);
    appendChecked(c, out, text::Mid(s, start, c.meter()));
  }, std::move(a));
}

// text::Len receives the meter, so the length count is metered like the other text helpers.
Expr* bLen(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    Scratch t(c);
    return text::Len(x[0]->sv(c, t.buf), c.meter());
  }, std::move(a));
}

Expr* bAsc(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallI>([](Ctx& c, Expr* const* x) -> std::int32_t {
    Scratch t(c);
    return text::Asc(x[0]->sv(c, t.buf));
  }, std::move(a));
}

// The code is converted to Integer before text::Chr sees it.
Expr* bChr(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::Integer}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    appendChecked(c, out, text::Chr(x[0]->i(c)));
  }, std::move(a));
}

// Shared builder for one-string-in, one-string-out helpers such as Trim and the case changes. The
// input length is charged to c.work before F runs.
template <std::string (*F)(std::string_view)>
Expr* textToText(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t(c);
    const std::string_view s = x[0]->sv(c, t.buf);
    c.work(s.size());
    appendChecked(c, out, F(s));
  }, std::move(a));
}

// Arguments are text, search string and replacement.
Expr* bReplaceAll(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String, Type::String, Type::String}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    Scratch t0(c), t1(c), t2(c);
    const std::string_view s = x[0]->sv(c, t0.buf);
    const std::string_view find = x[1]->sv(c, t1.buf);
    const std::string_view repl = x[2]->sv(c, t2.buf);
    // Measure first: a short text can grow past the size limit. Every separator CountFields
    // finds is an occurrence ReplaceAll replaces.
    if (!find.empty() && repl.size() > find.size() && !s.empty()) {
      // CountFields returns separators plus one, so found is the number of occurrences. For s =
      // "a,b,c", find = "," and repl = ";;", found is 2 and the bound is out.size() + 5 + 2 =
      // out.size() + 7. The check runs only when replacements can make the text longer.
      const auto found = static_cast<std::size_t>(text::CountFields(s, find, c.meter()) - 1);
      c.checkLength(out.size() + s.size() + found * (repl.size() - find.size()));
    }
    appendChecked(c, out, text::ReplaceAll(s, find, repl, c.meter()));
  }, std::move(a));
}

Expr* bInput(Arena& ar, Args& a, int line) {
  want(ar, a, {Type::String}, line);
  return ar.make<lib::CallS>([](Ctx& c, Expr* const* x, std::string& out) {
    std::string answer;
    // With no argument, bInput passed a one-element list holding null, so x[0] is null and the
    // prompt is empty.
    if (x[0]) {
      Scratch t(c);
      answer = c.host->input(x[0]->sv(c, t.buf));
    } else {
      answer = c.host->input("");
    }
    appendChecked(c, out, answer);
  }, a.empty() ? Args{nullptr} : std::move(a));
}

// Keys are folded names. Each entry gives the display name, two argument counts and the builder.
// The counts match each builder's forms, for example 2 to 3 for InStr and Mid and 0 to 1 for
// Input.
const std::unordered_map<std::string_view, LibraryFunction>& table() {
  static const std::unordered_map<std::string_view, LibraryFunction> t = {
      {"sin", {"Sin", 1, 1, math1<fSin>}},
      {"cos", {"Cos", 1, 1, math1<fCos>}},
      {"tan", {"Tan", 1, 1, math1<fTan>}},
      {"asin", {"ASin", 1, 1, math1<fASin>}},
      {"acos", {"ACos", 1, 1, math1<fACos>}},
      {"atan", {"ATan", 1, 1, math1<fATan>}},
      {"atan2", {"ATan2", 2, 2, math2<fATan2>}},
      {"sinh", {"Sinh", 1, 1, math1<fSinh>}},
      {"cosh", {"Cosh", 1, 1, math1<fCosh>}},
      {"tanh", {"Tanh", 1, 1, math1<fTanh>}},
      {"exp", {"Exp", 1, 1, math1<fExp>}},
      {"log", {"Log", 1, 1, math1<fLog>}},
      {"log10", {"Log10", 1, 1, math1<fLog10>}},
      {"sqrt", {"Sqrt", 1, 1, math1<fSqrt>}},
      {"abs", {"Abs", 1, 1, bAbs}},
      {"sign", {"Sign", 1, 1, bSign}},
      {"floor", {"Floor", 1, 1, math1<fFloor>}},
      {"ceil", {"Ceil", 1, 1, math1<fCeil>}},
      {"round", {"Round", 1, 1, math1<fRound>}},
      {"int", {"Int", 1, 1, bInt}},
      {"min", {"Min", 2, 2, [](Arena& ar, Args& a, int line) { return bMinMax(ar, a, line, true); }}},
      {"max", {"Max", 2, 2, [](Arena& ar, Args& a, int line) { return bMinMax(ar, a, line, false); }}},
      {"pow", {"Pow", 2, 2, math2<fPow>}},
      {"rnd", {"Rnd", 0, 0, bRnd}},
      {"format", {"Format", 2, 2, buildFormat}},
      {"str", {"Str", 1, 1, bStr}},
      {"val", {"Val", 1, 1, bVal}},
      {"cdbl", {"CDbl", 1, 1, bCDbl}},
      {"nthfield", {"NthField", 3, 3, bNthField}},
      {"countfields", {"CountFields", 2, 2, bCountFields}},
      {"instr", {"InStr", 2, 3, bInStr}},
      {"left", {"Left", 2, 2, bLeft}},
      {"right", {"Right", 2, 2, bRight}},
      {"mid", {"Mid", 2, 3, bMid}},
      {"len", {"Len", 1, 1, bLen}},
      {"asc", {"Asc", 1, 1, bAsc}},
      {"chr", {"Chr", 1, 1, bChr}},
      {"trim", {"Trim", 1, 1, textToText<text::Trim>}},
      {"uppercase", {"UpperCase", 1, 1, textToText<text::UpperCase>}},
      {"lowercase", {"LowerCase", 1, 1, textToText<text::LowerCase>}},
      {"replaceall", {"ReplaceAll", 3, 3, bReplaceAll}},
      {"input", {"Input", 0, 1, bInput}},
  };
  return t;
}

}  // namespace

// The result points into a function-local static map, so it stays valid after the call. An unknown
// name gives nullptr.
const LibraryFunction* findLibraryFunction(std::string_view folded) {
  auto it = table().find(folded);
  return it == table().end() ? nullptr : &it->second;
}

// Pi is the only library constant. Any other name returns nullptr so the caller can resolve it
// another way.
Expr* libraryConstant(Arena& ar, std::string_view folded) {
  if (folded == "pi") {
    Num v;
    v.d = 3.141592653589793;
    return ar.make<ConstNum>(Type::Double, v);
  }
  return nullptr;
}

}  // namespace script
