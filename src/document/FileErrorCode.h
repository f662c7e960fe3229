#pragma once
#include <QString>

// The program's file error codes and the texts App.AfficheFileError shows for them.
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

// The localised text shown after a file's name for a file error code (empty for 0):
// 100 destination missing, 101 not found, 102 and -5000 access denied (ending with the folder
// that holds the preferences), 103 out of memory, 104 in use, 105 invalid name, any other code
// the general input/output error with the code.
QString FileErrorText(int errorCode, const QString& prefsFolder);

// The whole message of the caution box: "<name>: <text>".
QString FileErrorMessage(const QString& displayName, int errorCode, const QString& prefsFolder);

// The caution box's title: the warning word followed by " !".
QString FileErrorTitle();
