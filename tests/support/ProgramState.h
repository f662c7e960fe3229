#pragma once
#include <gtest/gtest.h>

namespace support {

// Drops every shared window and puts every module of the program back to its start: the
// computation, the languages, the recent list, the update layer and the application's menu
// bar, menu bindings, quit handler, pictures and file types. Fixtures call it first and last, so no case
// sees what another left behind. The installed fakes stay.
void ResetProgramState();

// A case that starts and ends with the program at its start, for suites that need nothing
// else set up.
class FreshProgram : public ::testing::Test {
protected:
  void SetUp() override { ResetProgramState(); }
  void TearDown() override { ResetProgramState(); }
};

}  // namespace support
