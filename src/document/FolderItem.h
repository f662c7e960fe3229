#pragma once
#include <QString>

#include <optional>

// A file reference from an absolute path: the cleaned path when it can name a file (absolute,
// no line break, its folder exists), whether or not the file itself exists; nothing otherwise.
std::optional<QString> GetFolderItem(const QString& absolutePath);
