#pragma once
#include <QString>

#include <cstdint>

// Version of the control kit, shared by CEditNum, CombiEditNumStd, STText and TFont.
namespace ZelGlobals {

inline const QString KitVersion = QStringLiteral("2.0.5");

// "a.b.c" gives a x 100 + b x 10 + c; any other shape shows a note and gives 0.
std::int32_t GetZelVersion(const QString& version);

// Shows a warning when the class's own version is older than the kit's; otherwise nothing.
// `prefix` names the class, e.g. "CEditNum version: (".
void CheckKitVersion(const QString& prefix, const QString& classVersion,
                     const QString& kitVersion = KitVersion);

}  // namespace ZelGlobals
