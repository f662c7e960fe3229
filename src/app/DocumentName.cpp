#include "app/DocumentName.h"

bool IsDocumentName(const QString& displayName) {
  static const QString suffix = QStringLiteral(".oRd");
  if (displayName.size() < suffix.size()) return false;
  const QString tail = displayName.right(suffix.size());
  for (qsizetype i = 0; i < suffix.size(); ++i) {
    const char16_t a = tail[i].unicode(), b = suffix[i].unicode();
    const auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
    if (lower(a) != lower(b)) return false;
  }
  return true;
}
