#pragma once
#include <QString>
#include <optional>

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

}  // namespace platform
