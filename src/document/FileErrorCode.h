#pragma once
#include <QString>

// The file error code for a file that could not be created at path: 100 when its folder is
// missing, 102 when the folder or the file may not be written, 105 for an empty name, else
// the general input/output error -36.
int FileCreationErrorCode(const QString& path);
