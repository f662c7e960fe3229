/*
 * Turns source text into a token vector ending with an End token, tracking line numbers for error
 * messages. It skips blanks and comments (apostrophe or REM), reads quoted strings and numeric
 * literals, and matches keywords after ASCII case folding. All lexing errors are thrown as syntax
 * CompileErrors.
 */
#include "script/Lexer.h"

#include <unordered_map>

#include "script/Types.h"
#include "text/Convert.h"

namespace script {
namespace {

// Keys are lower case because words are folded before lookup, so keywords ignore case. REM is not
// here because tokenize handles it first.
const std::unordered_map<std::string, Tok>& keywords() {
  static const std::unordered_map<std::string, Tok> table = {
      {"and", Tok::KwAnd},       {"as", Tok::KwAs},         {"byval", Tok::KwByVal},
      {"call", Tok::KwCall},     {"case", Tok::KwCase},     {"const", Tok::KwConst},
      {"dim", Tok::KwDim},       {"do", Tok::KwDo},         {"else", Tok::KwElse},
      {"elseif", Tok::KwElseIf}, {"end", Tok::KwEnd},       {"endif", Tok::KwEndIf},
      {"exit", Tok::KwExit},     {"false", Tok::KwFalse},   {"for", Tok::KwFor},
      {"function", Tok::KwFunction}, {"if", Tok::KwIf},     {"is", Tok::KwIs},
      {"loop", Tok::KwLoop},     {"mod", Tok::KwMod},       {"next", Tok::KwNext},
      {"not", Tok::KwNot},       {"or", Tok::KwOr},         {"print", Tok::KwPrint},
      {"redim", Tok::KwReDim},   {"return", Tok::KwReturn}, {"select", Tok::KwSelect},
      {"step", Tok::KwStep},     {"sub", Tok::KwSub},       {"then", Tok::KwThen},
      {"to", Tok::KwTo},         {"true", Tok::KwTrue},     {"until", Tok::KwUntil},
      {"wend", Tok::KwWend},     {"while", Tok::KwWhile},   {"xor", Tok::KwXor},
  };
  return table;
}

// Only ASCII letters and underscore can start a name. Other bytes fall through to the
// invalid-character error.
bool isIdentStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool isIdentChar(char c) { return isIdentStart(c) || (c >= '0' && c <= '9'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// All lexing errors carry CompileCode::Syntax.
[[noreturn]] void fail(int line, std::string message) {
  throw CompileError{line, CompileCode::Syntax, std::move(message)};
}

}  // namespace

// Only A to Z change. Other bytes, including non-ASCII ones, are kept as they are.
std::string foldName(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string describe(const Token& t) {
  switch (t.kind) {
    case Tok::End: return "end of text";
    case Tok::Newline: return "end of line";
    case Tok::StringLit: return "\"" + t.text + "\"";
    default: return t.text;
  }
}

// Each token records the line it started on. Because strings cannot span lines, that is also the
// line it ends on.
std::vector<Token> tokenize(std::string_view src) {
  std::vector<Token> out;
  int line = 0;
  std::size_t i = 0;
  const std::size_t n = src.size();
  if (src.substr(0, 3) == "\xEF\xBB\xBF") i = 3;   // a UTF-8 byte-order mark written by some editors
  auto push = [&](Tok kind, std::size_t from, std::size_t to) {
    Token t;
    t.kind = kind;
    t.line = line;
    t.text = std::string(src.substr(from, to - from));
    out.push_back(std::move(t));
  };
  auto skipToLineEnd = [&] {
    while (i < n && src[i] != '\r' && src[i] != '\n') ++i;
  };
  while (i < n) {
    const char c = src[i];
    // CRLF, lone CR and lone LF each give one Newline token and advance line by one. Newline
    // tokens are kept because they end statements.
    if (c == '\r' || c == '\n') {
      push(Tok::Newline, i, i);
      out.back().text = "";
      if (c == '\r' && i + 1 < n && src[i + 1] == '\n') ++i;
      ++i;
      ++line;
      continue;
    }
    if (c == ' ' || c == '\t') { ++i; continue; }
    // The comment stops before the line end, so the Newline token is still emitted.
    if (c == '\'') { skipToLineEnd(); continue; }
    // A doubled quote inside a string stands for one quote. For example, "say ""hi""" yields the
    // text say "hi".
    if (c == '"') {
      std::string text;
      std::size_t j = i + 1;
      for (;;) {
        if (j >= n || src[j] == '\r' || src[j] == '\n') fail(line, "Unterminated string");
        if (src[j] == '"') {
          if (j + 1 < n && src[j + 1] == '"') { text += '"'; j += 2; continue; }
          break;
        }
        text += src[j++];
      }
      Token t;
      t.kind = Tok::StringLit;
      t.line = line;
      t.text = std::move(text);
      out.push_back(std::move(t));
      // Skip past the closing quote.
      i = j + 1;
      continue;
    }
    // A number may start with a dot only when a digit follows, so .5 is a number. A lone dot
    // reaches the switch below and is rejected.
    if (isDigit(c) || (c == '.' && i + 1 < n && isDigit(src[i + 1]))) {
      std::size_t j = i;
      bool isDouble = false;
      while (j < n && isDigit(src[j])) ++j;
      if (j < n && src[j] == '.') {
        isDouble = true;
        ++j;
        while (j < n && isDigit(src[j])) ++j;
      }
      // An exponent counts only when digits follow the e and optional sign. Otherwise the e is
      // left in place and the check below rejects it.
      if (j < n && (src[j] == 'e' || src[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < n && (src[k] == '+' || src[k] == '-')) ++k;
        if (k < n && isDigit(src[k])) {
          isDouble = true;
          j = k;
          while (j < n && isDigit(src[j])) ++j;
        }
      }
      // A letter, digit or underscore right after a number is an error, and the message includes
      // that character. For example, 12abc reports 12a.
      if (j < n && isIdentChar(src[j])) fail(line, "Invalid number: " + std::string(src.substr(i, j + 1 - i)));
      Token t;
      t.line = line;
      t.text = std::string(src.substr(i, j - i));
      // Read as Val reads numbers: too large a literal is an infinity, too small a one 0 (or
      // the nearest subnormal).
      const double value = text::Val(t.text);
      // Literals never carry a sign, since minus is its own token. A plain digit run up to
      // 2147483647 becomes IntLit. A run such as 2147483648, or anything with a dot or exponent,
      // becomes DoubleLit.
      if (!isDouble && value <= 2147483647.0) {
        t.kind = Tok::IntLit;
        t.ival = static_cast<std::int32_t>(value);
      } else {
        t.kind = Tok::DoubleLit;
        t.dval = value;
      }
      out.push_back(std::move(t));
      i = j;
      continue;
    }
    if (isIdentStart(c)) {
      std::size_t j = i;
      while (j < n && isIdentChar(src[j])) ++j;
      // Folding here makes REM, Rem and rem all start a comment. A longer word such as remark
      // stays a name.
      const std::string word = foldName(src.substr(i, j - i));
      if (word == "rem") {
        i = j;
        skipToLineEnd();
        continue;
      }
      auto it = keywords().find(word);
      push(it == keywords().end() ? Tok::Ident : it->second, i, j);
      i = j;
      continue;
    }
    Tok kind;
    std::size_t len = 1;
    // At the end of the text, next is a NUL, which matches neither two-character operator.
    const char next = i + 1 < n ? src[i + 1] : '\0';
    switch (c) {
      case '(': kind = Tok::LParen; break;
      case ')': kind = Tok::RParen; break;
      case ',': kind = Tok::Comma; break;
      case '+': kind = Tok::Plus; break;
      case '-': kind = Tok::Minus; break;
      case '*': kind = Tok::Star; break;
      case '/': kind = Tok::Slash; break;
      case '\\': kind = Tok::Backslash; break;
      case '^': kind = Tok::Caret; break;
      case '=': kind = Tok::Eq; break;
      case '<':
        if (next == '>') { kind = Tok::Ne; len = 2; }
        else if (next == '=') { kind = Tok::Le; len = 2; }
        else kind = Tok::Lt;
        break;
      case '>':
        if (next == '=') { kind = Tok::Ge; len = 2; }
        else kind = Tok::Gt;
        break;
      default: {
        const unsigned char u = static_cast<unsigned char>(c);
        // Control bytes and bytes from 127 up are reported by number. Printable characters are
        // quoted as themselves.
        if (u < 32 || u >= 127) fail(line, "Invalid character (code " + std::to_string(u) + ")");
        fail(line, std::string("Invalid character: ") + c);
      }
    }
    push(kind, i, i + len);
    i += len;
  }
  // The End token gives the parser a sentinel carrying the last line number.
  Token end;
  end.kind = Tok::End;
  end.line = line;
  out.push_back(std::move(end));
  return out;
}

}  // namespace script
