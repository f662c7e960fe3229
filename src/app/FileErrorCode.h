#pragma once
#include <QFileDevice>
#include <QString>

// The program's file error codes (shown by App.AfficheFileError).
namespace FileError {
constexpr int None = 0;
constexpr int DestinationMissing = 100;
constexpr int NotFound = 101;
constexpr int AccessDenied = 102;
constexpr int OutOfMemory = 103;
constexpr int InUse = 104;
constexpr int InvalidName = 105;
constexpr int InputOutput = -36;
}  // namespace FileError

// The state of a path before it is opened: 0 when the file exists, NotFound when it does not
// but its folder does, DestinationMissing when the folder is missing, InvalidName for an
// empty or relative path.
int PathErrorCode(const QString& path);

// The code for a failed open, read or write.
int DeviceErrorCode(const QFileDevice& device);

// Why a file could not be created at path: DestinationMissing when its folder is missing,
// AccessDenied when the folder or the file may not be written, InvalidName for an empty name,
// else InputOutput.
int FileCreationErrorCode(const QString& path);
