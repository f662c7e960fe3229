#pragma once
#include <QString>

// The localised text shown after a file's name for a file error code (empty for 0):
// 100 destination missing, 101 not found, 102 and -5000 access denied (ending with the folder
// that holds the preferences), 103 out of memory, 104 in use, 105 invalid name, any other code
// the general input/output error with the code.
QString FileErrorText(int errorCode, const QString& prefsFolder);

// The whole message of the caution box: "<name>: <text>".
QString FileErrorMessage(const QString& displayName, int errorCode, const QString& prefsFolder);

// The caution box's title: the warning word followed by " !".
QString FileErrorTitle();
