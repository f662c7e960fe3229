#pragma once
// What a compiled program holds: its nodes and its procedures (the main program first).

#include <memory>
#include <vector>

#include "script/Engine.h"
#include "script/Nodes.h"

namespace script {

struct Program::Impl {
  Arena arena;
  std::vector<std::unique_ptr<Procedure>> procedures;   // [0] is the main program
};

// Throws CompileError.
std::unique_ptr<Program> compileProgram(std::string_view source);

}  // namespace script
