/*
 * Interface that hands one line of text to the system log.
 */
#pragma once
#include <QString>

namespace platform {

class SystemLog {
public:
  virtual ~SystemLog() = default;
  virtual void write(const QString& line) = 0;
};

}  // namespace platform
