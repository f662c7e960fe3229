#pragma once
#include <QByteArray>
#include <QString>

// Reads at most maxBytes from the start of the file at path, through platform::readingFiles().
// Gives 0 and the bytes when it was read, else the file error code (document/FileErrorCode.h)
// of the failure: a missing file is NotFound (DestinationMissing when its folder is missing
// too), no read permission AccessDenied, a folder InvalidName, a pipe or device InputOutput.
int ReadFileChecked(const QString& path, qsizetype maxBytes, QByteArray& bytes);
