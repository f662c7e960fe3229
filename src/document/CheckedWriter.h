#pragma once
#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

// Writes the whole contents into the device; false when a write came short.
using FileContents = std::function<bool(QIODevice&)>;

// Replaces the file at path with what `contents` writes, through platform::savingFiles():
// every byte written, flushed, then moved over the old file. Gives 0 when the file was
// written, else the file error code (document/FileErrorCode.h) of the first failure, and the old
// file is then left whole. A folder that has gone is DestinationMissing.
int WriteFileChecked(const QString& path, const FileContents& contents);
int WriteFileChecked(const QString& path, QByteArrayView bytes);
