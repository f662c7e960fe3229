/*
 * Cuts a text to a number of lines and to a number of code points per line. It walks the text line
 * by line and returns the input itself when nothing had to be cut.
 */
#include "BoundedText.h"

#include <algorithm>

namespace platform {
namespace {

bool isLineBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\n' || u == u'\r' || u == u'\u2028' || u == u'\u2029';
}

qsizetype lineEnd(const QString& text, qsizetype from) {
  const qsizetype n = text.size();
  while (from < n && !isLineBreak(text[from])) ++from;
  return from;
}

qsizetype breakLength(const QString& text, qsizetype at) {
  // CR LF counts as one break of two characters, so it is not read as a CR followed by an empty
  // line.
  return text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
}

// The position after `count` code points from `from`, or `end` when the line is shorter.
qsizetype afterCodePoints(const QString& text, qsizetype from, qsizetype end, int count) {
  qsizetype i = from;
  for (int k = 0; k < count && i < end; ++k) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < end && text[i + 1].isLowSurrogate();
    i += pair ? 2 : 1;
  }
  return i;
}

}  // namespace

QString boundedText(const QString& text, DisplayLimits limits) {
  const int maxLines = std::max(1, limits.lines);
  const int maxLength = std::max(1, limits.lineLength);
  const qsizetype n = text.size();
  if (n <= maxLength && lineEnd(text, 0) == n) return text;  // one short line: most texts
  const QStringView view(text);
  QString shown;
  bool cut = false;
  qsizetype pos = 0;
  for (int line = 0;; ++line) {
    const qsizetype end = lineEnd(text, pos);
    const qsizetype next = end < n ? end + breakLength(text, end) : n;
    const bool lastShown = line == maxLines - 1 && next < n;  // further lines are left out
    // With kTitleLimits, a single line of 300 characters takes this branch: 199 characters are
    // kept, and the ellipsis makes 200.
    if (lastShown || afterCodePoints(text, pos, end, maxLength) < end) {
      shown += view.sliced(pos, afterCodePoints(text, pos, end, maxLength - 1) - pos);
      shown += QChar(kEllipsis);
      cut = true;
      if (lastShown) break;
    } else {
      shown += view.sliced(pos, end - pos);
    }
    shown += view.sliced(end, next - end);
    if (next >= n) break;
    pos = next;
  }
  return cut ? shown : text;
}

}  // namespace platform
