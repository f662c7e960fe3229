/*
 * Fills the range-message templates from literals chosen by language index, and builds a message
 * by cutting a template at its comma.
 */
#include "controls/RangeMessages.h"

namespace controls {

bool rangeTemplatesFor(std::int32_t langage, RangeTemplates& out) {
  switch (langage) {
    case 0:
      out.below = QStringLiteral("The value (,) is less than the minimum allowed (");
      out.above = QStringLiteral("The value (,) is greater than the maximum allowed (");
      return true;
    case 1:
      out.below = QStringLiteral("La valeur (,) est inférieure au minimum permis (");
      out.above = QStringLiteral("La valeur (,) est supérieure au maximum permis (");
      return true;
    case 2:
      out.below = QStringLiteral("Der Wert (,) ist kleiner als die minimal zulässige (");
      out.above = QStringLiteral("Der Wert (,) ist größer als die maximal erlaubte (");
      return true;
    default:
      return false;
  }
}

QString rangeMessage(const QString& templ, const QString& value, const QString& limit) {
  // Only sections 0 and 1 are kept, so any text after a second comma in a template would be
  // dropped.
  return templ.section(QLatin1Char(','), 0, 0) + value + templ.section(QLatin1Char(','), 1, 1) +
         limit + QLatin1Char(')');
}

}  // namespace controls
