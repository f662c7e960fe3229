#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// The system's file and colour dialogs; their Qt side is QtDialogs.cpp.

namespace platform {

// Open and save dialogs filtered by one file extension (".oRd", ".csv", ".jpg").
// An empty optional means the user cancelled.
class FileDialogs {
public:
  virtual ~FileDialogs() = default;
  virtual std::optional<QString> openFile(const QString& title, const QString& typeName,
                                          const QString& extension) = 0;
  virtual std::optional<QString> saveFile(const QString& prompt, const QString& title,
                                          const QString& suggestedName, const QString& typeName,
                                          const QString& extension) = 0;
};

// The system colour picker; colours are 0xRRGGBB. Empty when cancelled.
class ColorPicker {
public:
  virtual ~ColorPicker() = default;
  virtual std::optional<std::uint32_t> pick(std::uint32_t initial, const QString& prompt) = 0;
};

}  // namespace platform
