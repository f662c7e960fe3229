#pragma once
// Value types, limits and the two error kinds shared by the compiler and the runtime.

#include <cstddef>
#include <cstdint>
#include <string>

namespace script {

enum class Type : std::uint8_t { Integer, Double, String, Boolean, None };

inline bool isNumeric(Type t) { return t == Type::Integer || t == Type::Double; }

// One scalar slot of a frame; strings and arrays live in their own banks.
union Num {
  double d;
  std::int32_t i;
  bool b;
};

constexpr int kMaxCallDepth = 10000;
constexpr std::size_t kMaxStringBytes = std::size_t{64} << 20;
constexpr std::int64_t kMaxArrayElements = std::int64_t{1} << 24;
// All lists of a run together (counting 8 bytes per number and 32 per text element), so that a
// list in a recursive function cannot exhaust the memory.
constexpr std::int64_t kMaxListBytes = std::int64_t{256} << 20;
// Texts at least kMemoryCheckFrom long are counted, and the run looks at the process's memory
// each time they add up to kLargeTextBytesPerCheck; otherwise it looks every
// kPollsPerMemoryCheck polls.
constexpr std::size_t kMemoryCheckFrom = std::size_t{64} << 10;
constexpr std::size_t kLargeTextBytesPerCheck = std::size_t{16} << 20;
constexpr int kPollsPerMemoryCheck = 16;
constexpr int kPollInterval = 1024;     // backward jumps and calls between two looks at the host
// A loop or procedure whose text is long runs long between two jumps: each jump or call of it
// counts once more per kTokensPerTick tokens of its text (at most kPollInterval times).
constexpr int kTokensPerTick = 64;
constexpr int kMaxNesting = 200;        // blocks and parentheses, so compiling never overflows the stack

// Numbers passed with a compile error; the message says the rest.
enum class CompileCode : int {
  Syntax = 1,
  UndefinedIdentifier = 2,
  UnknownFunction = 3,
  ArgumentCount = 4,
  TypeMismatch = 5,
  Duplicate = 6,
  NotAssignable = 7,
  Misplaced = 8,
  TooComplex = 9,
};

struct CompileError {
  int line;
  CompileCode code;
  std::string message;
};

struct RuntimeError {
  int line;
  std::string message;
};

}  // namespace script
