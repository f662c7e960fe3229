// Program structure, procedures and statements.
#include <algorithm>
#include <optional>

#include "script/Compiler.h"
#include "script/Library.h"
#include "script/Operators.h"
#include "script/Statements.h"
#include "script/Values.h"

namespace script {

// The counter is stepped back before throwing because a destructor does not run when the
// constructor throws. Without that step nesting_ would stay one too high.
Compiler::Nest::Nest(Compiler& c, const Token& t) : comp(c) {
  if (++comp.nesting_ > kMaxNesting) {
    --comp.nesting_;
    comp.error(t, CompileCode::TooComplex, "Too deeply nested");
  }
}
Compiler::Nest::~Nest() { --comp.nesting_; }

// Nodes are allocated in the program's arena through ar_, so the tree lives as long as
// Program::Impl.
Compiler::Compiler(std::vector<Token> tokens, Program::Impl& program)
    : toks_(std::move(tokens)), prog_(program), ar_(program.arena) {}

// --- tokens -------------------------------------------------------------------------------

int Compiler::weightSince(std::size_t start) const {
  // The weight is 1 plus the tokens consumed since `start` divided by kTokensPerTick, capped at
  // kPollInterval. So a body shorter than kTokensPerTick tokens weighs 1, and no weight exceeds 1
  // + kPollInterval.
  const std::size_t ticks = (pos_ - start) / kTokensPerTick;
  return 1 + static_cast<int>(std::min<std::size_t>(ticks, kPollInterval));
}

// Lookahead past the end returns the last token instead of reading out of range.
const Token& Compiler::peek(std::size_t ahead) const {
  const std::size_t k = pos_ + ahead;
  return k < toks_.size() ? toks_[k] : toks_.back();
}

bool Compiler::accept(Tok k) {
  if (!at(k)) return false;
  ++pos_;
  return true;
}

// Returns a reference into toks_, which this class never changes after construction, so headers
// and parsers may keep these references.
const Token& Compiler::expect(Tok k, const char* what) {
  if (!at(k)) expected(cur(), what);
  return toks_[pos_++];
}

// Every compile error is thrown as a CompileError carrying the token's line; nothing is collected.
void Compiler::error(const Token& t, CompileCode code, std::string message) const {
  throw CompileError{t.line, code, std::move(message)};
}

void Compiler::expected(const Token& t, const std::string& what) const {
  error(t, CompileCode::Syntax, "Syntax error: " + what + " expected");
}

void Compiler::unexpected(const Token& t) const {
  error(t, CompileCode::Syntax, "Syntax error: unexpected " + describe(t));
}

void Compiler::expectStatementEnd() {
  if (!atStatementEnd()) unexpected(cur());
}

void Compiler::skipNewlines() {
  while (at(Tok::Newline)) ++pos_;
}

// These are the tokens that close or divide a block. End is the end of input, and Case stops one
// Select branch so the next can begin.
bool Compiler::atBlockEnd() const {
  switch (cur().kind) {
    case Tok::End: case Tok::KwElse: case Tok::KwElseIf: case Tok::KwEnd: case Tok::KwEndIf:
    case Tok::KwNext: case Tok::KwWend: case Tok::KwLoop: case Tok::KwCase:
      return true;
    default:
      return false;
  }
}

void Compiler::missing(const Token& opener, const char* text) const {
  error(opener, CompileCode::Syntax, std::string("Syntax error: ") + text + " missing");
}

// Consumes "End" plus the expected second word. If the input ran out, the error names the opener's
// line ("End If missing"); otherwise it is reported at the offending token.
void Compiler::expectEnd(const Token& opener, Tok second, const char* text) {
  if (at(Tok::KwEnd) && peek().kind == second) {
    pos_ += 2;
    return;
  }
  if (at(Tok::End)) missing(opener, text);
  expected(cur(), text);
}

// --- names --------------------------------------------------------------------------------

const Compiler::Symbol* Compiler::lookup(const std::string& folded) const {
  // The current scope is searched first, then the constants declared in main. A procedure sees
  // main's constants but not main's variables, and a local name hides a global constant of the
  // same name.
  auto it = scope_->names.find(folded);
  if (it != scope_->names.end()) return &it->second;
  auto g = globalConsts_.find(folded);
  if (g != globalConsts_.end()) return &g->second;
  return nullptr;
}

// Duplicates are checked only in the current scope. Slots are numbered per procedure and per kind:
// lists in `arrays`, String variables in `strs`, other variables in `nums`. A constant takes no
// slot and keeps -1.
Compiler::Symbol& Compiler::declare(const Token& name, Symbol::Kind kind, Type type) {
  const std::string f = foldName(name.text);
  if (scope_->names.count(f)) error(name, CompileCode::Duplicate, "Duplicate declaration: " + name.text);
  Symbol sym{kind, type};
  Procedure& p = *scope_->proc;
  if (kind == Symbol::Kind::List) sym.slot = p.arrays++;
  else if (kind == Symbol::Kind::Var) sym.slot = type == Type::String ? p.strs++ : p.nums++;
  return scope_->names.emplace(f, sym).first->second;
}

// A String or numeric slot that no name refers to, used for a Select's subject.
int Compiler::hiddenSlot(Type type) {
  Procedure& p = *scope_->proc;
  return type == Type::String ? p.strs++ : p.nums++;
}

Procedure* Compiler::findProcedure(const std::string& folded) const {
  auto it = procs_.find(folded);
  return it == procs_.end() ? nullptr : it->second;
}

// Throws a copy of the error stored for this name by prescanProcedures. It does nothing if no
// faulty header carries the name.
void Compiler::reportFaultyHeader(const Token& name) const {
  auto it = faultyHeaders_.find(foldName(name.text));
  if (it != faultyHeaders_.end()) throw it->second;
}

// type := "Integer" | "Double" | "String" | "Boolean"
Type Compiler::parseType() {
  // Type names are ordinary identifiers compared case-folded. A non-identifier gives "type
  // expected", and an unknown identifier gives "Unknown type".
  const Token& t = cur();
  if (t.kind == Tok::Ident) {
    const std::string f = foldName(t.text);
    Type ty = Type::None;
    if (f == "integer") ty = Type::Integer;
    else if (f == "double") ty = Type::Double;
    else if (f == "string") ty = Type::String;
    else if (f == "boolean") ty = Type::Boolean;
    if (ty != Type::None) {
      ++pos_;
      return ty;
    }
    error(t, CompileCode::Syntax, "Unknown type: " + t.text);
  }
  expected(t, "type");
}

// --- procedures ---------------------------------------------------------------------------

// header := "Function" name [params] "As" type | "Sub" name [params]
// params := "(" [param { "," param }] ")"      param := ["ByVal"] name "As" type
Compiler::Header Compiler::parseHeader() {
  // Parentheses are optional and may be empty. ByVal is accepted and changes nothing, since
  // Call::invoke passes every argument by value. A Function needs "As type", a Sub has none, and
  // the header must end its line.
  Header h;
  h.keyword = &cur();
  h.isSub = at(Tok::KwSub);
  ++pos_;
  h.name = &expect(Tok::Ident, "name");
  if (accept(Tok::LParen)) {
    if (!accept(Tok::RParen)) {
      for (;;) {
        accept(Tok::KwByVal);
        h.paramNames.push_back(&expect(Tok::Ident, "parameter name"));
        expect(Tok::KwAs, "As");
        h.paramTypes.push_back(parseType());
        if (accept(Tok::RParen)) break;
        expect(Tok::Comma, "\",\" or \")\"");
      }
    }
  }
  if (!h.isSub) {
    expect(Tok::KwAs, "As");
    h.result = parseType();
  }
  expectStatementEnd();
  return h;
}

// Only a Function or Sub keyword that starts the input or follows a Newline is treated as a
// header. A failing header is recorded and the scan continues, so later valid headers are still
// registered. Only the first error is rethrown at the end.
void Compiler::prescanProcedures() {
  std::optional<CompileError> firstError;
  for (std::size_t k = 0; k < toks_.size(); ++k) {
    const bool statementStart = k == 0 || toks_[k - 1].kind == Tok::Newline;
    if (!statementStart || (toks_[k].kind != Tok::KwFunction && toks_[k].kind != Tok::KwSub)) continue;
    pos_ = k;
    Header h;
    try {
      h = parseHeader();
      if (procs_.count(foldName(h.name->text)))
        error(*h.name, CompileCode::Duplicate, "Duplicate declaration: " + h.name->text);
    } catch (const CompileError& e) {
      if (!firstError) firstError = e;
      // Calls above this header would otherwise fail as unknown names, hiding its error.
      const Token& name = toks_[std::min(k + 1, toks_.size() - 1)];
      if (name.kind == Tok::Ident && !procs_.count(foldName(name.text)))
        faultyHeaders_.emplace(foldName(name.text), e);
      continue;
    }
    const std::string f = foldName(h.name->text);
    auto p = std::make_unique<Procedure>();
    p->name = h.name->text;
    p->isSub = h.isSub;
    p->result = h.result;
    p->line = h.keyword->line;
    // Parameter slots stay -1 here; parseProcedure fills them when it declares the parameters in
    // the procedure's scope.
    for (Type t : h.paramTypes) p->params.push_back(Param{t, -1});
    procs_[f] = p.get();
    // Keyed by token index, so parseProcedure finds the Procedure built for this exact header. A
    // header that failed has no entry, and compile rethrows the header error before parsing
    // reaches such a header.
    headerAt_[k] = p.get();
    prog_.procedures.push_back(std::move(p));
  }
  // The prescan moved pos_ around freely; the main pass must start again from the first token.
  pos_ = 0;
  if (firstError) throw *firstError;
}

// procedure := header newline block ("End Function" | "End Sub")
void Compiler::parseProcedure() {
  // `start` marks the header's first token, so the weight covers the whole text up to End Function
  // or End Sub.
  const std::size_t start = pos_;
  const Token& kw = cur();
  Procedure* p = headerAt_.at(pos_);
  Header h = parseHeader();
  Scope scope;
  scope.proc = p;
  Scope* const outer = scope_;
  scope_ = &scope;
  // Parameters are declared first and in order, so they take the lowest slots of their kinds.
  // Call::invoke writes the arguments into exactly these slots.
  for (std::size_t k = 0; k < h.paramNames.size(); ++k)
    p->params[k].slot = declare(*h.paramNames[k], Symbol::Kind::Var, h.paramTypes[k]).slot;
  p->body = parseBlock(kw);
  if (h.isSub) expectEnd(kw, Tok::KwSub, "End Sub");
  else expectEnd(kw, Tok::KwFunction, "End Function");
  p->weight = weightSince(start);
  scope_ = outer;
}

namespace {
// Keeps the earlier of two errors: a header is checked before the text above it.
bool before(const CompileError& a, const CompileError& b) { return a.line <= b.line; }
}  // namespace

// The main program is inserted at index 0 of prog_.procedures, ahead of the procedures the prescan
// appended.
void Compiler::compile() {
  auto mainProc = std::make_unique<Procedure>();
  mainProc->name = "(main)";
  Procedure* main = mainProc.get();
  prog_.procedures.insert(prog_.procedures.begin(), std::move(mainProc));

  std::optional<CompileError> headerError;
  try {
    prescanProcedures();
  } catch (const CompileError& e) {
    headerError = e;
  }
  pos_ = 0;
  mainScope_.proc = main;
  scope_ = &mainScope_;
  main->body = ar_.make<Block>();
  try {
    for (;;) {
      skipNewlines();
      if (at(Tok::End)) break;
      if (at(Tok::KwFunction) || at(Tok::KwSub)) {
        if (headerError && headerError->line <= cur().line) throw *headerError;
        parseProcedure();
        // Nothing may follow End Function or End Sub on the same line.
        expectStatementEnd();
        continue;
      }
      // A closer such as Next, Wend or Else at top level has no opener to close.
      if (atBlockEnd()) unexpected(cur());
      // parseStatement returns null for Const, which compiles to nothing at run time.
      if (Stmt* s = parseStatement(false)) main->body->stmts.push_back(s);
      expectStatementEnd();
    }
  } catch (const CompileError& e) {
    if (headerError && before(*headerError, e)) throw *headerError;
    throw;
  }
  if (headerError) throw *headerError;
}

// --- statements ---------------------------------------------------------------------------

// block := { statement newline }, up to the word that closes the opener
Block* Compiler::parseBlock(const Token& opener) {
  // Each block adds one level of nesting. The block stops before its closing word without
  // consuming it, and each caller checks which closer it found.
  Nest nest(*this, opener);
  Block* b = ar_.make<Block>();
  b->line = opener.line;
  for (;;) {
    skipNewlines();
    if (atBlockEnd()) break;
    if (Stmt* s = parseStatement(false)) b->stmts.push_back(s);
    expectStatementEnd();
  }
  return b;
}

// statement := dim | redim | const | if | for | while | do | select | exit | return | print
//              | ["Call"] name-statement
Stmt* Compiler::parseStatement(bool singleLine) {
  // The operator count restarts for every statement, including statements nested in blocks.
  operators_ = 0;
  const Token& t = cur();
  Stmt* s = nullptr;
  switch (t.kind) {
    case Tok::KwDim: s = parseDim(false); break;
    case Tok::KwReDim: s = parseDim(true); break;
    case Tok::KwConst: s = parseConst(); break;
    case Tok::KwIf: s = parseIf(); break;
    case Tok::KwFor: case Tok::KwWhile: case Tok::KwDo: case Tok::KwSelect:
      // Loops and Select need lines of their own, so they cannot be the body of a single-line If
      // or Else.
      if (singleLine) unexpected(t);
      if (t.kind == Tok::KwFor) s = parseFor();
      else if (t.kind == Tok::KwWhile) s = parseWhile();
      else if (t.kind == Tok::KwDo) s = parseDo();
      else s = parseSelect();
      break;
    case Tok::KwExit: s = parseExit(); break;
    case Tok::KwReturn: s = parseReturn(); break;
    case Tok::KwPrint: s = parsePrint(); break;
    case Tok::KwCall:
      ++pos_;
      if (!at(Tok::Ident)) expected(cur(), "name");
      s = parseNameStatement();
      break;
    case Tok::Ident: s = parseNameStatement(); break;
    // A top-level Function or Sub is handled by compile, so reaching one here means it sits inside
    // a block or a single-line If.
    case Tok::KwFunction: case Tok::KwSub:
      error(t, CompileCode::Misplaced, "Syntax error: " + t.text + " inside a block");
    default: unexpected(t);
  }
  // This also gives Select's Block, which parseSelect does not number, the Select's line.
  if (s) s->line = t.line;
  return s;
}

// dim := ("Dim" | "ReDim") item { "," item }
// item := name ["(" [expr] ")"] ["As" type] ["=" expr]
Stmt* Compiler::parseDim(bool redim) {
  // All items are parsed before any is declared. An initializer therefore resolves names as they
  // stood before this Dim, so it cannot refer to another name declared in the same statement.
  const Token& kw = cur();
  ++pos_;
  struct Item {
    const Token* name;
    bool list = false;
    Expr* upper = nullptr;
    bool typed = false;
    Type type = Type::None;
    Expr* init = nullptr;
  };
  std::vector<Item> items;
  for (;;) {
    Item it;
    it.name = &expect(Tok::Ident, "name");
    if (accept(Tok::LParen)) {
      it.list = true;
      // "Dim l()" leaves `upper` null; a written bound is converted to Integer.
      if (!at(Tok::RParen)) it.upper = convertTo(parseExpr(), Type::Integer, *it.name);
      expect(Tok::RParen, "\")\"");
    }
    if (accept(Tok::KwAs)) {
      it.typed = true;
      it.type = parseType();
    }
    if (at(Tok::Eq)) {
      // "=" is allowed only on a typed scalar in Dim. "Dim a = 1", a list with "=" and ReDim with
      // "=" are syntax errors at the "=".
      if (!it.typed || it.list || redim) unexpected(cur());
      ++pos_;
      it.init = parseExpr();
    }
    items.push_back(it);
    if (!accept(Tok::Comma)) break;
  }
  Block* out = ar_.make<Block>();
  out->line = kw.line;
  // ReDim needs an existing list, written with "(", and a matching type if one is written. Each
  // item becomes a DimArray on the existing slot, and nothing new is declared.
  if (redim) {
    for (Item& it : items) {
      const Symbol* sym = lookup(foldName(it.name->text));
      if (!sym) error(*it.name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + it.name->text);
      if (sym->kind != Symbol::Kind::List || !it.list || (it.typed && it.type != sym->type))
        error(*it.name, CompileCode::TypeMismatch, "Type mismatch");
      auto* st = ar_.make<DimArray>(sym->slot, sym->type, it.upper);
      st->line = it.name->line;
      out->stmts.push_back(st);
    }
    return out;
  }
  // "Dim a, b As Integer": a name without a type takes the type written after it.
  Type next = Type::None;
  // Scanning from the right, each untyped name takes the nearest type written after it. "Dim a, b
  // As Integer, c As String" gives a and b Integer. An untyped last name finds no type and reports
  // "As expected".
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (it->typed) next = it->type;
    else if (next == Type::None) expected(cur(), "As");
    else it->type = next;
  }
  // Each scalar gets an assignment of its initializer or of zero or the empty string, so every
  // execution of the Dim resets the variable.
  for (Item& it : items) {
    Symbol& sym = declare(*it.name, it.list ? Symbol::Kind::List : Symbol::Kind::Var, it.type);
    Stmt* st;
    if (it.list) {
      st = ar_.make<DimArray>(sym.slot, it.type, it.upper);
    } else if (it.type == Type::String) {
      Expr* v = it.init ? convertTo(it.init, Type::String, *it.name) : ar_.make<ConstStr>("");
      st = ar_.make<AssignStr>(sym.slot, v);
    } else {
      Expr* v = it.init ? convertTo(it.init, it.type, *it.name) : ar_.make<ConstNum>(it.type, Num{});
      st = makeAssignNum(ar_, sym.slot, v);
    }
    st->line = it.name->line;
    out->stmts.push_back(st);
  }
  return out;
}

// const := "Const" name ["As" type] "=" expr { "," name ["As" type] "=" expr }
Stmt* Compiler::parseConst() {
  // The value must come out of convertTo or parseExpr as a Const node. Nothing runs at run time,
  // so nullptr is returned.
  ++pos_;
  for (;;) {
    const Token& name = expect(Tok::Ident, "name");
    std::optional<Type> type;
    if (accept(Tok::KwAs)) type = parseType();
    expect(Tok::Eq, "\"=\"");
    const Token& at = cur();
    Expr* v = parseExpr();
    if (type) v = convertTo(v, *type, at);
    if (v->kind != Expr::Kind::Const) error(at, CompileCode::Syntax, "Constant expression expected");
    Symbol& sym = declare(name, Symbol::Kind::Const, v->type);
    sym.constant = v;
    // A constant in main is also copied into globalConsts_ at this point. Procedures parsed after
    // it see it; procedures written above it do not.
    if (scope_ == &mainScope_) globalConsts_.emplace(foldName(name.text), sym);
    if (!accept(Tok::Comma)) break;
  }
  return nullptr;
}

// if := "If" condition "Then" statement ["Else" statement]
//     | "If" condition "Then" newline block { ("ElseIf" | "Else If") condition "Then" newline block }
//       ["Else" newline block] "End If"
Stmt* Compiler::parseIf() {
  // Tokens after Then on the same line select the one-line form. In that form the nested
  // parseStatement(true) takes any Else itself, so in "If a Then If b Then x Else y" the Else
  // belongs to the inner If.
  const Token& kw = cur();
  ++pos_;
  auto* s = ar_.make<IfStmt>();
  Expr* cond = parseCondition();
  expect(Tok::KwThen, "Then");
  if (!atStatementEnd()) {
    // One line: If c Then statement [Else statement]; the statements may be If's again.
    Nest nest(*this, kw);
    Block* then = ar_.make<Block>();
    if (Stmt* st = parseStatement(true)) then->stmts.push_back(st);
    Block* otherwise = nullptr;
    if (accept(Tok::KwElse)) {
      otherwise = ar_.make<Block>();
      if (Stmt* st = parseStatement(true)) otherwise->stmts.push_back(st);
    }
    return ar_.make<IfElseStmt>(cond, then, otherwise);
  }
  // The multi-line form: the first branch, then any ElseIf or "Else If" branches, then an optional
  // Else.
  s->branches.push_back({cond, kw.line, parseBlock(kw)});
  for (;;) {
    const Token& t = cur();
    if (at(Tok::KwElseIf) || (at(Tok::KwElse) && peek().kind == Tok::KwIf)) {
      // ElseIf is one token and "Else If" is two.
      pos_ += at(Tok::KwElseIf) ? 1 : 2;
      // ElseIf conditions do not pass through parseStatement, so the operator count is reset here.
      operators_ = 0;
      Expr* c = parseCondition();
      expect(Tok::KwThen, "Then");
      expectStatementEnd();
      s->branches.push_back({c, t.line, parseBlock(t)});
      continue;
    }
    // After Else the chain ends. A later ElseIf stops the Else block and then fails the End If
    // check.
    if (accept(Tok::KwElse)) {
      expectStatementEnd();
      s->otherwise = parseBlock(t);
    }
    break;
  }
  // Both the single token EndIf and the pair End If close the statement.
  if (!accept(Tok::KwEndIf)) expectEnd(kw, Tok::KwIf, "End If");
  // A chain with one branch is built as the simpler IfElseStmt, with the Else block or null.
  if (s->branches.size() == 1) return ar_.make<IfElseStmt>(s->branches[0].cond, s->branches[0].body, s->otherwise);
  return s;
}

// for := "For" name ["As" type] "=" expr "To" expr ["Step" expr] newline block "Next" [name]
Stmt* Compiler::parseFor() {
  const std::size_t start = pos_;
  const Token& kw = cur();
  ++pos_;
  const Token& name = expect(Tok::Ident, "name");
  const Symbol* sym;
  // "For i As T" reuses an existing variable of the same name and type, so sibling loops share it.
  // Any other existing use of the name makes declare report a duplicate.
  if (accept(Tok::KwAs)) {
    const Type t = parseType();
    if (!isNumeric(t)) error(name, CompileCode::TypeMismatch, "Type mismatch");
    // Sibling loops may each declare the same counter: they share one variable.
    auto it = scope_->names.find(foldName(name.text));
    if (it != scope_->names.end() && it->second.kind == Symbol::Kind::Var && it->second.type == t)
      sym = &it->second;
    else
      sym = &declare(name, Symbol::Kind::Var, t);
  } else {
    sym = lookup(foldName(name.text));
    if (!sym) error(name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + name.text);
  }
  // Without As the counter must already exist. It must be a numeric variable: a constant cannot be
  // assigned, and a list or a String is a type mismatch.
  if (sym->kind == Symbol::Kind::Const)
    error(name, CompileCode::NotAssignable, "Cannot assign to a constant: " + name.text);
  if (sym->kind != Symbol::Kind::Var || !isNumeric(sym->type))
    error(name, CompileCode::TypeMismatch, "Type mismatch");
  auto* s = ar_.make<ForStmt>();
  s->type = sym->type;
  s->slot = sym->slot;
  expect(Tok::Eq, "\"=\"");
  // Start, limit and optional step are converted to the counter's type; with no Step, `step` stays
  // null.
  s->from = convertTo(parseExpr(), s->type, name);
  expect(Tok::KwTo, "To");
  s->to = convertTo(parseExpr(), s->type, name);
  if (accept(Tok::KwStep)) s->step = convertTo(parseExpr(), s->type, name);
  expectStatementEnd();
  // The loops stack is what parseExit searches; it is pushed only while the body is being parsed.
  scope_->loops.push_back(Tok::KwFor);
  s->body = parseBlock(kw);
  scope_->loops.pop_back();
  // If the input ended before Next, the error names the For's line instead of the end of input.
  if (at(Tok::End)) missing(kw, "Next");
  expect(Tok::KwNext, "Next");
  // The optional name after Next must be the counter, compared case-folded.
  if (at(Tok::Ident)) {
    if (foldName(cur().text) != foldName(name.text)) expected(cur(), "Next " + name.text);
    ++pos_;
  }
  s->weight = weightSince(start);
  return s;
}

// while := "While" condition newline block ("Wend" | "End While")
Stmt* Compiler::parseWhile() {
  const std::size_t start = pos_;
  const Token& kw = cur();
  ++pos_;
  auto* s = ar_.make<LoopStmt>();
  s->exitFlow = Flow::ExitWhile;
  s->pre = LoopStmt::Test::While;
  s->preCond = parseCondition();
  expectStatementEnd();
  scope_->loops.push_back(Tok::KwWhile);
  s->body = parseBlock(kw);
  scope_->loops.pop_back();
  s->weight = weightSince(start);
  // The weight is taken before the closer is read. Either Wend or End While closes the loop.
  if (accept(Tok::KwWend)) return s;
  if (at(Tok::End)) missing(kw, "Wend");
  expectEnd(kw, Tok::KwWhile, "Wend");
  return s;
}

// do := "Do" [test] newline block "Loop" | "Do" newline block "Loop" [test]
// test := ("While" | "Until") condition
// A loop tests at its top or at its bottom, never both.
Stmt* Compiler::parseDo() {
  // A Do tests either before the body ("Do While c" or "Do Until c") or after "Loop", never both.
  // A Do with neither test leaves both tests as None.
  const std::size_t start = pos_;
  const Token& kw = cur();
  ++pos_;
  auto* s = ar_.make<LoopStmt>();
  s->exitFlow = Flow::ExitDo;
  if (at(Tok::KwWhile) || at(Tok::KwUntil)) {
    s->pre = at(Tok::KwWhile) ? LoopStmt::Test::While : LoopStmt::Test::Until;
    ++pos_;
    s->preCond = parseCondition();
  }
  expectStatementEnd();
  scope_->loops.push_back(Tok::KwDo);
  s->body = parseBlock(kw);
  scope_->loops.pop_back();
  if (at(Tok::End)) missing(kw, "Loop");
  const Token& loop = expect(Tok::KwLoop, "Loop");
  s->postLine = loop.line;
  if (at(Tok::KwWhile) || at(Tok::KwUntil)) {
    // A test after Loop when the Do already had one is reported as unexpected.
    if (s->pre != LoopStmt::Test::None) unexpected(cur());
    s->post = at(Tok::KwWhile) ? LoopStmt::Test::While : LoopStmt::Test::Until;
    ++pos_;
    // The body's statements reset and reused the operator count, so it is reset again for this
    // condition.
    operators_ = 0;
    s->postCond = parseCondition();
  }
  s->weight = weightSince(start);
  return s;
}

// select := "Select" "Case" expr newline { "Case" case-test { "," case-test } newline block }
//           ["Case" "Else" newline block] "End Select"
// case-test := "Is" comparison expr | expr ["To" expr]
Stmt* Compiler::parseSelect() {
  // Select is lowered into a Block holding two statements. The first stores the subject once in a
  // hidden slot; the second is an If chain whose conditions compare that slot. Example: "Case 1, 5
  // To 9" becomes (v = 1) Or (v >= 5 And v <= 9).
  const Token& kw = cur();
  ++pos_;
  expect(Tok::KwCase, "Case");
  const Token& at0 = cur();
  Expr* subject = parseExpr();
  if (subject->type == Type::None) error(at0, CompileCode::TypeMismatch, "Type mismatch");
  expectStatementEnd();
  // The subject is evaluated once, into a hidden variable that every Case compares with.
  const int slot = hiddenSlot(subject->type);
  Expr* var;
  Stmt* store;
  if (subject->type == Type::String) {
    var = ar_.make<VarStr>(slot);
    store = ar_.make<AssignStr>(slot, subject);
  } else {
    var = ar_.make<VarNum>(subject->type, slot);
    store = makeAssignNum(ar_, slot, subject);
  }
  store->line = kw.line;
  auto* chain = ar_.make<IfStmt>();
  chain->line = kw.line;
  skipNewlines();
  // After the subject only Case, End or the end of input may follow. A Select with no Case at all
  // is accepted if End Select comes next.
  if (!at(Tok::KwCase) && !at(Tok::KwEnd) && !at(Tok::End)) expected(cur(), "Case");
  while (at(Tok::KwCase)) {
    const Token& caseTok = cur();
    ++pos_;
    // Case Else ends the list of branches. Any Case after it stops its block and then fails the
    // End Select check.
    if (accept(Tok::KwElse)) {
      expectStatementEnd();
      chain->otherwise = parseBlock(caseTok);
      break;
    }
    operators_ = 0;
    Expr* cond = nullptr;
    for (;;) {
      const Token& t = cur();
      Expr* e;
      // "Is" must be followed by one of the six comparisons. `expected` throws, so `op` is always
      // set when it is used.
      if (accept(Tok::KwIs)) {
        const Token& opTok = cur();
        BinOp op;
        switch (opTok.kind) {
          case Tok::Eq: op = BinOp::Eq; break;
          case Tok::Ne: op = BinOp::Ne; break;
          case Tok::Lt: op = BinOp::Lt; break;
          case Tok::Gt: op = BinOp::Gt; break;
          case Tok::Le: op = BinOp::Le; break;
          case Tok::Ge: op = BinOp::Ge; break;
          default: expected(opTok, "comparison");
        }
        ++pos_;
        e = makeBinary(ar_, op, var, parseExpr(), opTok.line);
      } else {
        Expr* low = parseExpr();
        if (accept(Tok::KwTo)) {
          Expr* high = parseExpr();
          e = makeBinary(ar_, BinOp::And, makeBinary(ar_, BinOp::Ge, var, low, t.line),
                         makeBinary(ar_, BinOp::Le, var, high, t.line), t.line);
        } else {
          e = makeBinary(ar_, BinOp::Eq, var, low, t.line);
        }
      }
      // The values of one Case line are joined by Or, left to right.
      cond = cond ? makeBinary(ar_, BinOp::Or, cond, e, t.line) : e;
      if (!at(Tok::Comma)) break;
      countOperator(cur());   // the Or that joins the next value: the chain stays bounded
      ++pos_;
    }
    expectStatementEnd();
    chain->branches.push_back({cond, caseTok.line, parseBlock(caseTok)});
  }
  expectEnd(kw, Tok::KwSelect, "End Select");
  Block* b = ar_.make<Block>();
  b->stmts = {store, chain};
  return b;
}

// exit := "Exit" ("For" | "Do" | "While" | "Function" | "Sub")
Stmt* Compiler::parseExit() {
  // `inLoop` checks every enclosing loop of its kind, not only the innermost: Exit Do inside a For
  // inside a Do is accepted. Each procedure has its own stack, so loops outside the procedure do
  // not count.
  const Token& kw = cur();
  ++pos_;
  const Token& what = cur();
  auto inLoop = [&](Tok k) {
    for (Tok l : scope_->loops)
      if (l == k) return true;
    return false;
  };
  auto misplaced = [&]() {
    const char* word = what.kind == Tok::KwFor ? "For" : what.kind == Tok::KwDo ? "Do"
                     : what.kind == Tok::KwWhile ? "While" : what.kind == Tok::KwSub ? "Sub" : "Function";
    error(kw, CompileCode::Misplaced, std::string("Exit ") + word + " outside a " + word);
  };
  Procedure* p = scope_->proc;
  const bool inMain = scope_ == &mainScope_;
  switch (what.kind) {
    case Tok::KwFor: ++pos_; if (!inLoop(Tok::KwFor)) misplaced(); return ar_.make<ExitStmt>(Flow::ExitFor);
    case Tok::KwDo: ++pos_; if (!inLoop(Tok::KwDo)) misplaced(); return ar_.make<ExitStmt>(Flow::ExitDo);
    case Tok::KwWhile: ++pos_; if (!inLoop(Tok::KwWhile)) misplaced(); return ar_.make<ExitStmt>(Flow::ExitWhile);
    // Exit Function and Exit Sub must match the enclosing procedure's kind, and neither is allowed
    // in main. Both become Leave. In a Function this means the body does not return Flow::Return,
    // so Call::invoke clears the result to zero or an empty string.
    case Tok::KwFunction: ++pos_; if (inMain || p->isSub) misplaced(); return ar_.make<ExitStmt>(Flow::Leave);
    case Tok::KwSub: ++pos_; if (inMain || !p->isSub) misplaced(); return ar_.make<ExitStmt>(Flow::Leave);
    default: expected(what, "For, Do, While, Function or Sub");
  }
}

// return := "Return" [expr]   (the value in a Function, nothing in a Sub)
Stmt* Compiler::parseReturn() {
  const Token& kw = cur();
  ++pos_;
  if (scope_ == &mainScope_) error(kw, CompileCode::Misplaced, "Return outside a function");
  Procedure* p = scope_->proc;
  // In a Sub no value is parsed, so "Return x" in a Sub fails when the statement end is checked.
  // In a Function a value is required and converted to the result type.
  if (p->isSub) return ar_.make<ReturnStmt>(nullptr);
  return ar_.make<ReturnStmt>(convertTo(parseExpr(), p->result, kw));
}

// print := "Print" [expr]
Stmt* Compiler::parsePrint() {
  ++pos_;
  // A bare Print is allowed at the end of a statement, and also before the Else of a single-line
  // If.
  if (atStatementEnd() || at(Tok::KwElse)) return ar_.make<PrintStmt>(nullptr);
  const Token& t = cur();
  Expr* e = parseExpr();
  if (e->type == Type::None) error(t, CompileCode::TypeMismatch, "Type mismatch");
  return ar_.make<PrintStmt>(e);
}

Stmt* Compiler::assignTo(const Token& name, const Symbol& sym, Expr* value) {
  // The value is converted to the variable's declared type before assignment.
  Expr* v = convertTo(value, sym.type, name);
  if (sym.type == Type::String) return ar_.make<AssignStr>(sym.slot, v);
  return makeAssignNum(ar_, sym.slot, v);
}

// name-statement := name "=" expr | list "(" expr ")" "=" expr
//                 | name "(" args | name [expr { "," expr }]   (a call)
Stmt* Compiler::parseNameStatement() {
  // A declared name is tried first: a list element assignment if "(" follows, or a plain
  // assignment if "=" follows. Everything else falls through to the call forms.
  const Token& name = cur();
  const std::string f = foldName(name.text);
  ++pos_;
  const Symbol* sym = lookup(f);
  Procedure* proc = findProcedure(f);
  const LibraryFunction* lib = findLibraryFunction(f);
  if (sym) {
    if (sym->kind == Symbol::Kind::List && accept(Tok::LParen)) {
      Expr* idx = convertTo(parseExpr(), Type::Integer, name);
      expect(Tok::RParen, "\")\"");
      expect(Tok::Eq, "\"=\"");
      const Token& at = cur();
      Expr* v = convertTo(parseExpr(), sym->type, at);
      return ar_.make<AssignElem>(sym->slot, idx, v);
    }
    if (at(Tok::Eq)) {
      if (sym->kind == Symbol::Kind::Const)
        error(name, CompileCode::NotAssignable, "Cannot assign to a constant: " + name.text);
      // A whole list cannot be assigned with "="; only its elements can.
      if (sym->kind == Symbol::Kind::List) error(name, CompileCode::TypeMismatch, "Type mismatch");
      ++pos_;
      return assignTo(name, *sym, parseExpr());
    }
  }
  if (!proc) reportFaultyHeader(name);
  // A variable or constant that is neither assigned nor callable is an error. With "(" it is
  // reported as not a list; otherwise "=" was expected.
  if (sym && !proc && !lib) {
    if (at(Tok::LParen)) error(name, CompileCode::TypeMismatch, "Not a list: " + name.text);
    expected(cur(), "\"=\"");
  }
  // "=" after a name that is not a variable gets a message for what the name is: a library
  // constant, a procedure, or nothing known.
  if (at(Tok::Eq)) {
    if (libraryConstant(ar_, f)) error(name, CompileCode::NotAssignable, "Cannot assign to a constant: " + name.text);
    if (proc) error(name, CompileCode::NotAssignable, "Cannot assign to a function: " + name.text);
    error(name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + name.text);
  }
  const bool parens = at(Tok::LParen);
  std::vector<Expr*> args;
  // A call written with parentheses takes its arguments from parseArgs. Without them,
  // comma-separated expressions run up to the end of the statement or an Else.
  if (accept(Tok::LParen)) {
    args = parseArgs();
  } else if (!atStatementEnd() && !at(Tok::KwElse)) {
    for (;;) {
      args.push_back(parseExpr());
      if (!accept(Tok::Comma)) break;
    }
  }
  // Unlike parseName, a Sub is allowed here. A Function's result is evaluated and discarded by the
  // EvalStmt.
  if (proc) return ar_.make<EvalStmt>(callProcedure(name, proc, std::move(args)));
  if (lib) return ar_.make<EvalStmt>(callLibrary(name, std::move(args)));
  // An unknown name alone on a line is reported as undefined. With arguments or parentheses it is
  // reported as an unknown function.
  if (!parens && args.empty())
    error(name, CompileCode::UndefinedIdentifier, "Undefined identifier: " + name.text);
  error(name, CompileCode::UnknownFunction, "Unknown function: " + name.text);
}

}  // namespace script
