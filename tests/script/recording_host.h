/*
 * Each callback appends to its own list, and input and print also append to events so a test can
 * check their order; input always returns answer. stopRequested counts every poll and asks for a
 * stop once the count passes stopAfterPolls; a negative value never stops and zero stops at the
 * first poll.
 */
#pragma once
// A host that records every callback, for the engine's tests.

#include <string>
#include <vector>

#include "script/Engine.h"

struct RecordingHost : script::Host {
  struct Error {
    int line = -1;
    int number = 0;
    std::string message;
  };

  std::string input(std::string_view prompt) override {
    prompts.emplace_back(prompt);
    events.push_back("input:" + std::string(prompt));
    return answer;
  }
  void print(std::string_view line) override {
    printed.emplace_back(line);
    events.push_back("print:" + std::string(line));
  }
  void compileError(int line, int number, std::string_view message) override {
    compileErrors.push_back({line, number, std::string(message)});
  }
  void runtimeError(int line, std::string_view error) override {
    // The runtime callback carries no number, so recorded runtime errors always have number 0.
    runtimeErrors.push_back({line, 0, std::string(error)});
  }
  bool stopRequested() override {
    ++polls;
    // With stopAfterPolls = 3, polls 1 to 3 answer false and poll 4 answers true, so a run stopped
    // this way ends with polls == 4.
    return stopAfterPolls >= 0 && polls > stopAfterPolls;
  }

  std::string answer;
  int stopAfterPolls = -1;   // never
  int polls = 0;
  std::vector<std::string> prompts;
  std::vector<std::string> printed;
  std::vector<std::string> events;
  std::vector<Error> compileErrors;
  std::vector<Error> runtimeErrors;
};
