#include "SharedInstance.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& drops() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void onResetSharedInstances(std::function<void()> drop) { drops().push_back(std::move(drop)); }

void resetSharedInstances() {
  // Newest first: later windows may refer to earlier ones.
  for (auto it = drops().rbegin(); it != drops().rend(); ++it) (*it)();
}

}  // namespace platform
