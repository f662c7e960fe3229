/*
 * Plain list operations behind the recent-files module: a caption from a path, the storable-path
 * check, and exact-match add and remove that change the path and caption lists together, so both
 * keep the same length.
 */
#include "recent/RecentList.h"

namespace OpenRecentModule_200 {

// A trailing "/" leaves an empty last field: "/home/u/" gives "u/", and "/a" gives "/a" because
// its fields are "" and "a".
QString RecentCaption(const QString& path) {
  const QStringList fields = path.split(QLatin1Char('/'));
  const qsizetype c = fields.size();
  if (c > 1) return fields[c - 2] + QLatin1Char('/') + fields[c - 1];
  return fields[0];
}

bool IsStorablePath(const QString& path) {
  return !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
}

// Linux file systems tell "Case.oRd" from "CASE.oRd": two paths are one entry only when equal.
bool SamePath(const QString& a, const QString& b) { return a == b; }

namespace {
qsizetype indexOf(const QStringList& paths, const QString& path) {
  for (qsizetype i = 0; i < paths.size(); ++i)
    if (SamePath(paths[i], path)) return i;
  return -1;
}
}  // namespace

// A found path is exchanged with the last entry, not moved: adding a to [a, b, c] gives [c, b, a].
// When the list is full, index 0 is dropped before the append, so the count stays at 15.
bool AddEntry(QStringList& paths, QStringList& captions, const QString& path) {
  const qsizetype found = indexOf(paths, path);
  if (found >= 0) {
    const qsizetype last = paths.size() - 1;
    paths.swapItemsAt(found, last);
    captions.swapItemsAt(found, last);
    return true;
  }
  if (paths.size() >= kMaxRecents) {
    paths.removeFirst();
    captions.removeFirst();
  }
  paths.append(path);
  captions.append(RecentCaption(path));
  return false;
}

// Only the first equal entry is removed; AddEntry never stores the same path twice.
bool RemoveEntry(QStringList& paths, QStringList& captions, const QString& path) {
  const qsizetype found = indexOf(paths, path);
  if (found < 0) return false;
  paths.removeAt(found);
  captions.removeAt(found);
  return true;
}

}  // namespace OpenRecentModule_200
