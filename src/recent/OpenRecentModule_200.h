#pragma once
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

// The documents most recently opened or saved, and their submenu File > Open recents.
namespace OpenRecentModule_200 {

// Absolute paths, the oldest at index 0, the newest last; captions parallel to them.
inline QStringList FilePathName;
inline QStringList FileSurName;
inline std::int32_t NbrRecents = 0;  // 0 to 15
// Carried through the preferences file; -1 after InitRecents.
inline std::int32_t IndexDefaultRecent = -1;
// Whether the last AddRecent found its path listed already.
inline bool Swapped = false;

// Empties the list and rebuilds the submenu (then hidden).
void InitRecents();
// Records a path as the newest entry (a path with a line break is not recorded).
void AddRecent(const QString& path);
// Replaces the list with paths, oldest first, recorded one after the other as AddRecent
// would, and rebuilds the submenu once.
void SetRecents(const QStringList& paths);
// Removes a listed path.
void DeleteRecent(const QString& path);
// Rebuilds the submenu from the list, newest first.
void UpdateMenu();
// Clears the check marks of the fifteen slots.
void UnCheckRecentsMenus();
// Captions of the submenu item and of its clearing item for RovezBasic::Langage.
void SetLangageRecent();
// Opens the document of slot 0..14, or removes its entry when its path no longer resolves.
void DoMenuRecents(std::int32_t slot);

// What the module asks of the application, handed in as the application is made; a missing
// hook does nothing.
struct Host {
  std::function<void(const QString&)> readFile;  // opens the document at this path
  std::function<void()> writePreferences;        // saves the list with the other preferences
};
void SetHost(Host host);

// Puts every variable above back to its start value (tests).
void ResetState();

}  // namespace OpenRecentModule_200
