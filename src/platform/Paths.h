#pragma once
#include <QString>

namespace platform {

// Folders the program needs, as absolute POSIX paths without a trailing separator.
class Paths {
public:
  virtual ~Paths() = default;
  // The user's preferences folder (~/.config); the program's own folder is made inside it.
  virtual QString preferencesFolder() = 0;
  // <exe dir>/resources in the build tree, else <exe dir>/../share/ordinata when installed;
  // empty when neither exists.
  virtual QString resourcesFolder() = 0;
  virtual QString executableFolder() = 0;
};

}  // namespace platform
