#pragma once
#include <Qt>

namespace platform {

// What the program answers a drag of files offering `possible`: a copy, else a link, never a
// move, since a source told "moved" may delete the file the user only meant to open or drop.
// None (IgnoreAction) when the source offers neither.
Qt::DropAction FileDropAction(Qt::DropActions possible);

}  // namespace platform
