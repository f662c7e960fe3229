/*
 * Compiles source text into a Program and runs it against a Host, turning every compile or runtime
 * failure into one host report and an Outcome. compileProgram tokenizes and compiles into a fresh
 * Impl. compile reports the first error. execute resets each procedure's frames, sets the memory
 * and stack limits in a Ctx, and runs the first procedure's body.
 */
#include "script/Engine.h"

#include <new>
#include <stdexcept>

#include "script/Compiler.h"
#include "script/Lexer.h"
#include "script/MemoryGuard.h"
#include "script/ProgramImpl.h"

namespace script {

// An override that returns 0 removes the memory limit.
std::size_t Host::memoryBudget() { return defaultRunMemoryBudget(); }

Program::Program(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Program::~Program() = default;

// CompileError and allocation failures propagate to the caller.
std::unique_ptr<Program> compileProgram(std::string_view source) {
  auto impl = std::make_unique<Program::Impl>();
  Compiler compiler(tokenize(source), *impl);
  compiler.compile();
  return std::make_unique<Program>(std::move(impl));
}

std::unique_ptr<Program> compile(std::string_view source, Host& host) {
  try {
    return compileProgram(source);
  } catch (const CompileError& e) {
    host.compileError(e.line, static_cast<int>(e.code), e.message);
  } catch (const std::bad_alloc&) {
    host.compileError(0, static_cast<int>(CompileCode::TooComplex), "Out of memory");
  }
  return nullptr;
}

Outcome execute(Program& program, Host& host) {
  Program::Impl& p = program.impl();
  // Lists left by an earlier run are dropped so that this run's count of list memory starts at 0.
  for (auto& proc : p.procedures) {
    proc->active = 0;
    for (auto& f : proc->frames) f->reset();
  }
  Ctx c;
  c.host = &host;
  // The limit is resident size plus budget. For example, 200 MB resident and a 1 GiB budget allow
  // about 1.2 GB. A budget of 0, or a resident size that reads 0, leaves memoryLimit unset.
  if (const std::size_t budget = host.memoryBudget(); budget != 0) {
    if (const std::size_t now = residentBytes(); now != 0) c.memoryLimit = now + budget;
  }
  c.stackLimit = stackLimitForThisThread();
  // The first procedure is the main program.
  Procedure& main = *p.procedures.front();
  c.bind(main.enter(c));
  std::string message;
  try {
    main.body->exec(c);
    return Outcome::Done;
  } catch (const RuntimeError& e) {
    // A RuntimeError supplies its own line. Out-of-memory reports keep the line last stored in c.
    c.line = e.line;
    message = e.message;
  } catch (const std::bad_alloc&) {
    message = "Out of memory";
  } catch (const std::length_error&) {
    message = "Out of memory";
  }
  host.runtimeError(c.line, message);
  return Outcome::RuntimeError;
}

Outcome run(std::string_view source, Host& host) {
  std::unique_ptr<Program> program = compile(source, host);
  if (!program) return Outcome::CompileError;
  return execute(*program, host);
}

}  // namespace script
