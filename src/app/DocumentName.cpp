/*
 * Recognises documents by the ending of their display name alone.
 */
#include "app/DocumentName.h"

#include "text/Strings.h"

bool IsDocumentName(const QString& displayName) {
  return text::EndsWithText(displayName.toStdString(), ".oRd");
}
