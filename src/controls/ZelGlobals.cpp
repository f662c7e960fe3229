/*
 * Turns a dotted "a.b.c" version into one number and compares a class's version with the kit's,
 * reporting through platform::messages().
 */
#include "controls/ZelGlobals.h"

#include "platform/Platform.h"
#include "text/Convert.h"
#include "text/Fields.h"
#include "text/Rounding.h"

namespace ZelGlobals {

std::int32_t GetZelVersion(const QString& version) {
  const std::string v = version.toStdString();
  if (text::CountFields(v, ".") != 3) {
    platform::messages().note(QStringLiteral("This version string: ") + version +
                              QStringLiteral(" is not correctly formated"));
    return 0;
  }
  // Each field takes a fixed decimal weight: "2.0.5" gives 2x100 + 0x10 + 5 = 205.
  return text::toInt32(text::Val(text::NthField(v, ".", 1)) * 100 +
                       text::Val(text::NthField(v, ".", 2)) * 10 + text::Val(text::NthField(v, ".", 3)));
}

void CheckKitVersion(const QString& prefix, const QString& classVersion, const QString& kitVersion) {
  // A malformed class version counts as 0, so it warns as well (after its own note) whenever the
  // kit's version is well-formed.
  if (GetZelVersion(classVersion) < GetZelVersion(kitVersion)) {
    platform::messages().note(QStringLiteral("Warning !\n") + prefix + classVersion +
                              QStringLiteral(") is not current version: (") + kitVersion +
                              QStringLiteral(")."));
  }
}

}  // namespace ZelGlobals
