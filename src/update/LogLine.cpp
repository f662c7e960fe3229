#include "update/LogLine.h"

namespace {
bool breaksOrSpaces(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}
bool isBidiControl(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C;
}
}  // namespace

QString LogLine(const QString& text) {
  QString out = text;
  for (QChar& ch : out) {
    const char16_t c = ch.unicode();
    if (breaksOrSpaces(c))
      ch = u' ';
    else if (ch.category() == QChar::Other_Control || isBidiControl(c))
      ch = QChar(0xFFFD);
  }
  return out;
}
