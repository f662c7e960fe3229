// ordinata-basic [--input TEXT] FILE
// Runs a script with the engine: every Input gets TEXT, every Print line goes to standard output.
// Exit status: 0 done, 1 bad usage or unreadable file, 2 compile error, 3 run-time error.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "script/Engine.h"

namespace {

class ConsoleHost final : public script::Host {
public:
  explicit ConsoleHost(std::string answer) : answer_(std::move(answer)) {}
  std::string input(std::string_view) override { return answer_; }
  void print(std::string_view line) override {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  void compileError(int line, int, std::string_view message) override {
    std::fflush(stdout);
    std::fprintf(stderr, "compile error at line %d: %.*s\n", line, static_cast<int>(message.size()), message.data());
  }
  void runtimeError(int line, std::string_view error) override {
    std::fflush(stdout);
    std::fprintf(stderr, "runtime error at line %d: %.*s\n", line, static_cast<int>(error.size()), error.data());
  }

private:
  std::string answer_;
};

int usage() {
  std::fprintf(stderr, "usage: ordinata-basic [--input TEXT] FILE\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string answer;
  std::string path;
  for (int k = 1; k < argc; ++k) {
    const std::string arg = argv[k];
    if (arg == "--input") {
      if (++k >= argc) return usage();
      answer = argv[k];
    } else if (path.empty()) {
      path = arg;
    } else {
      return usage();
    }
  }
  if (path.empty()) return usage();
  std::error_code error;
  std::ifstream in(path, std::ios::binary);
  // A folder opens as a stream that reads nothing: it would run as an empty script.
  if (!in || std::filesystem::is_directory(path, error)) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  ConsoleHost host(answer);
  const script::Outcome outcome = script::run(text.str(), host);
  std::fflush(stdout);
  switch (outcome) {
    case script::Outcome::Done: return 0;
    case script::Outcome::CompileError: return 2;
    case script::Outcome::RuntimeError: return 3;
  }
  return 3;
}
