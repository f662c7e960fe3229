#include "update/LogLine.h"

#include <utility>

namespace {
bool breaksOrSpaces(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}
bool isBidiControl(char16_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C;
}

constexpr char16_t kEllipsis = u'\u2026';
constexpr qsizetype kEllipsisBytes = 3;

// UTF-8 bytes of the code point that starts at i, and its length in UTF-16 units. A lone
// surrogate goes out as U+FFFD, three bytes.
std::pair<qsizetype, qsizetype> utf8Size(const QString& s, qsizetype i) {
  const char16_t c = s[i].unicode();
  if (c < 0x80) return {1, 1};
  if (c < 0x800) return {2, 1};
  if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
    return {4, 2};
  return {3, 1};
}

QString bounded(QString line) {
  qsizetype bytes = 0, keep = 0;  // keep: units of the code points that fit beside the "…"
  for (qsizetype i = 0; i < line.size();) {
    const auto [size, units] = utf8Size(line, i);
    bytes += size;
    if (bytes > kLogLineBytes) {
      line.truncate(keep);
      line.append(kEllipsis);
      return line;
    }
    i += units;
    if (bytes <= kLogLineBytes - kEllipsisBytes) keep = i;
  }
  return line;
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
  return bounded(std::move(out));
}
