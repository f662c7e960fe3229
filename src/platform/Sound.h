/*
 * Interface for the system's alert sound, one call without a result.
 */
#pragma once

namespace platform {

class Sound {
public:
  virtual ~Sound() = default;
  virtual void beep() = 0;
};

}  // namespace platform
