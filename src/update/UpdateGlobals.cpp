#include "update/UpdateGlobals.h"

#include "controls/ZelGlobals.h"

namespace UpdateGlobals {

// The control kit numbers its versions the same way, message included: one implementation.
std::int32_t GetUpdateVersion(const QString& version) { return ZelGlobals::GetZelVersion(version); }

void CheckVersion(const QString& prefix, const QString& classVersion, const QString& currentVersion) {
  ZelGlobals::CheckKitVersion(prefix, classVersion, currentVersion);
}

}  // namespace UpdateGlobals
