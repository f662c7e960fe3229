#pragma once
#include <QString>

#include <cstdint>

// Version numbers of the update component's classes.
namespace UpdateGlobals {

// The version of the updater class and of the event log, and the component's current one.
inline const QString kUpdaterVersion = QStringLiteral("2.0.0");
// The update dialog's own version and the one it is checked against.
inline const QString kDialogVersion = QStringLiteral("2.0.3");

// "a.b.c" gives a x 100 + b x 10 + c; any other shape shows a note and gives 0.
std::int32_t GetUpdateVersion(const QString& version);

// Shows "Warning !" and the two versions when the class's version is below the current one.
// `prefix` names the class, e.g. "TSUUpdater version: (".
void CheckVersion(const QString& prefix, const QString& classVersion, const QString& currentVersion);

}  // namespace UpdateGlobals
