#pragma once
// Splits the source into tokens. Lines count from 0 and end at CR, LF or CRLF.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script {

enum class Tok : std::uint8_t {
  End, Newline, Ident, IntLit, DoubleLit, StringLit,
  // punctuation and operators
  LParen, RParen, Comma, Plus, Minus, Star, Slash, Backslash, Caret,
  Eq, Ne, Lt, Gt, Le, Ge,
  // keywords
  KwAnd, KwAs, KwByVal, KwCall, KwCase, KwConst, KwDim, KwDo, KwElse, KwElseIf, KwEnd, KwEndIf,
  KwExit, KwFalse, KwFor, KwFunction, KwIf, KwIs, KwLoop, KwMod, KwNext, KwNot, KwOr, KwPrint,
  KwReDim, KwReturn, KwSelect, KwStep, KwSub, KwThen, KwTo, KwTrue, KwUntil, KwWend, KwWhile, KwXor,
};

struct Token {
  Tok kind = Tok::End;
  int line = 0;
  std::string text;     // identifier as written, string literal contents
  std::int32_t ival = 0;
  double dval = 0;
};

// Throws CompileError on a character that starts no token or an unterminated string.
std::vector<Token> tokenize(std::string_view source);

// ASCII lower case, the form under which names are looked up.
std::string foldName(std::string_view name);

// How a token reads in an error message.
std::string describe(const Token& t);

}  // namespace script
