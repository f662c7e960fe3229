#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

// The system colour picker; colours are 0xRRGGBB. Empty when cancelled.
class ColorPicker {
public:
  virtual ~ColorPicker() = default;
  virtual std::optional<std::uint32_t> pick(std::uint32_t initial, const QString& prompt) = 0;
};

}  // namespace platform
