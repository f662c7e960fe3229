#pragma once
#include <QRect>

namespace platform {

class Screen {
public:
  virtual ~Screen() = default;
  // The main screen's area not taken by panels and docks.
  virtual QRect availableArea() = 0;
};

}  // namespace platform
