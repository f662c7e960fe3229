#pragma once

namespace support {

// Drops every shared window and puts every module of the program back to its start: the
// computation, the languages, the recent list, the update layer and the application's menu
// bindings, quit handler and pictures. Fixtures call it first and last, so no case sees what
// another left behind. The installed fakes stay.
void ResetProgramState();

}  // namespace support
