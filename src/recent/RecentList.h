#pragma once
#include <QString>
#include <QStringList>

// The recent-files list as plain data: parallel lists of paths and captions, the oldest first.
namespace OpenRecentModule_200 {

inline constexpr int kMaxRecents = 15;

// A menu caption for a path: its last two "/"-separated components joined by "/"
// ("/home/u/Graphs/sine.oRd" gives "Graphs/sine.oRd"); the whole path when it has no "/".
QString RecentCaption(const QString& path);

// A path with a line break would break the preferences file, one path a line.
bool IsStorablePath(const QString& path);

// Two paths are the same entry when they are equal, character for character.
bool SamePath(const QString& a, const QString& b);

// Records path as the newest entry: a listed path is exchanged with the newest entry (true is
// returned); a new path is appended, the oldest entry dropped first when the list is full.
bool AddEntry(QStringList& paths, QStringList& captions, const QString& path);

// Removes the first entry equal to path; false when none is listed.
bool RemoveEntry(QStringList& paths, QStringList& captions, const QString& path);

}  // namespace OpenRecentModule_200
