#pragma once
// Parses the token stream and builds the typed node tree. A first scan reads the Function and
// Sub headers, so that a call may come before its definition; then one pass builds the tree.
// Every name is resolved here to a frame slot, a constant, a procedure or a library function.

#include <string>
#include <unordered_map>
#include <vector>

#include "script/Lexer.h"
#include "script/Nodes.h"
#include "script/ProgramImpl.h"

namespace script {

class Compiler {
public:
  explicit Compiler(std::vector<Token> tokens, Program::Impl& program);
  void compile();   // throws CompileError

private:
  struct Symbol {
    enum class Kind { Var, List, Const } kind;
    Type type;
    int slot = -1;
    Expr* constant = nullptr;
  };
  struct Scope {
    Procedure* proc = nullptr;
    std::unordered_map<std::string, Symbol> names;
    std::vector<Tok> loops;    // enclosing For/Do/While, for Exit
  };

  // Counts blocks and parentheses so that deep nesting is a compile error, not a crash.
  struct Nest {
    Nest(Compiler& c, const Token& t);
    ~Nest();
    Compiler& comp;
  };

  // --- tokens
  const Token& cur() const { return toks_[pos_]; }
  const Token& peek(std::size_t ahead = 1) const;
  bool at(Tok k) const { return cur().kind == k; }
  bool accept(Tok k);
  const Token& expect(Tok k, const char* what);
  [[noreturn]] void error(const Token& t, CompileCode code, std::string message) const;
  [[noreturn]] void expected(const Token& t, const std::string& what) const;
  [[noreturn]] void unexpected(const Token& t) const;
  bool atStatementEnd() const { return at(Tok::Newline) || at(Tok::End); }
  void expectStatementEnd();
  void skipNewlines();
  // The stop request's weight of a loop or procedure whose text began at token `start`.
  int weightSince(std::size_t start) const;

  // --- procedures
  void prescanProcedures();
  struct Header {
    const Token* keyword;
    const Token* name;
    bool isSub;
    std::vector<const Token*> paramNames;
    std::vector<Type> paramTypes;
    Type result = Type::None;
  };
  Header parseHeader();   // at Function/Sub
  void parseProcedure();
  Type parseType();

  // --- statements
  Block* parseBlock(const Token& opener);
  Stmt* parseStatement(bool singleLine);
  Stmt* parseDim(bool redim);
  Stmt* parseConst();
  Stmt* parseIf();
  Stmt* parseFor();
  Stmt* parseWhile();
  Stmt* parseDo();
  Stmt* parseSelect();
  Stmt* parseExit();
  Stmt* parseReturn();
  Stmt* parsePrint();
  Stmt* parseNameStatement();
  Stmt* assignTo(const Token& name, const Symbol& sym, Expr* value);
  // "End <second>" closing the construct opened at opener ("End If" etc.).
  void expectEnd(const Token& opener, Tok second, const char* text);
  [[noreturn]] void missing(const Token& opener, const char* text) const;
  bool atBlockEnd() const;

  // --- expressions
  Expr* parseExpr();
  Expr* parseCondition();   // a Boolean expression
  Expr* parseBinary(int level);      // one level of the binary operators' table
  Expr* parseOperandOf(int level);   // what that level's operators join
  Expr* parseNot();
  Expr* parseUnary();
  Expr* parsePow();
  Expr* parsePrimary();
  Expr* parseName();
  Expr* parseUBound(const Token& name);
  Expr* variable(const Symbol& sym);
  std::vector<Expr*> parseArgs();          // after "(": the arguments and ")"
  Expr* callProcedure(const Token& name, Procedure* p, std::vector<Expr*> args);
  Expr* callLibrary(const Token& name, std::vector<Expr*> args);
  Expr* convertTo(Expr* e, Type t, const Token& at);
  void countOperator(const Token& at);

  // --- names
  const Symbol* lookup(const std::string& folded) const;
  Symbol& declare(const Token& name, Symbol::Kind kind, Type type);
  int hiddenSlot(Type type);
  Procedure* findProcedure(const std::string& folded) const;
  // Where name would be a call: a faulty header that declares it is the real error.
  void reportFaultyHeader(const Token& name) const;

  std::vector<Token> toks_;
  std::size_t pos_ = 0;
  Program::Impl& prog_;
  Arena& ar_;
  std::unordered_map<std::string, Procedure*> procs_;
  std::unordered_map<std::size_t, Procedure*> headerAt_;   // token index of a header -> procedure
  std::unordered_map<std::string, CompileError> faultyHeaders_;   // name -> the header's error
  std::unordered_map<std::string, Symbol> globalConsts_;
  Scope mainScope_;
  Scope* scope_ = nullptr;
  int nesting_ = 0;
  int operators_ = 0;      // operators in the statement being parsed
};

}  // namespace script
