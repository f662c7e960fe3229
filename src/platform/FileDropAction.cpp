/*
 * Picks copy first, then link, and never move; gives IgnoreAction when the source offers neither.
 */
#include "platform/FileDropAction.h"

namespace platform {

Qt::DropAction FileDropAction(Qt::DropActions possible) {
  if (possible & Qt::CopyAction) return Qt::CopyAction;
  if (possible & Qt::LinkAction) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

}  // namespace platform
