#pragma once
#include <QString>

namespace platform {

// The per-language value of the automatic language: "0", "1", "2" for English, French,
// German, or "" when none of the system's UI languages is one of them.
class SystemLanguage {
public:
  virtual ~SystemLanguage() = default;
  virtual QString autoLanguageValue() = 0;
};

}  // namespace platform
