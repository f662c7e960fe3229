#pragma once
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
constexpr int DiskFull = -34;
constexpr int VolumeLocked = -46;
}  // namespace FileError

// The state of a path before it is opened: 0 when the file exists, NotFound when it does not
// but its folder does, DestinationMissing when the folder is missing, InvalidName for an
// empty or relative path.
int PathErrorCode(const QString& path);

// Why a file could not be created at path: DestinationMissing when its folder is missing,
// AccessDenied when the folder or the file may not be written, InvalidName for an empty name,
// else InputOutput.
int FileCreationErrorCode(const QString& path);

// The code for an errno of the system: 0 for 0, the general input/output error for one the
// program has no code of its own for.
int ErrnoFileErrorCode(int systemError);
