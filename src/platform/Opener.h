#pragma once
#include <QString>

namespace platform {

// Opens a file or an address with the system's default application.
class Opener {
public:
  virtual ~Opener() = default;
  virtual bool openFile(const QString& path) = 0;
  virtual bool openUrl(const QString& url) = 0;
};

}  // namespace platform
