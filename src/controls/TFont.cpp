/*
 * Init puts every field of the record back to its default, and the constructor calls it.
 */
#include "controls/TFont.h"

#include "controls/ZelGlobals.h"

void TFont::Init() {
  Name = QStringLiteral("System");
  Size = 0;
  Bold = false;
  Italic = false;
  UnderLine = false;
  Colour = 0x000000;
}

void TFont::CheckVersion() const {
  ZelGlobals::CheckKitVersion(QStringLiteral("TFont version: ("), ZelGlobals::KitVersion);
}
