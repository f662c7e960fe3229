/*
 * Keeps the Open recents submenu in step with the parallel path and caption lists. Each change
 * goes through the RecentList helpers, sets NbrRecents from the list size and calls UpdateMenu,
 * which redraws the fifteen fixed slots newest first. Each slot's data holds the list index it
 * shows; DoMenuRecents reads it back, opens the file through the host's readFile hook, or drops
 * the entry and saves preferences when the path no longer resolves. gStart captures the module
 * variables so that ResetState can put them back.
 */
#include "recent/OpenRecentModule_200.h"

#include "document/FolderItem.h"
#include "platform/Platform.h"
#include "platform/StartValues.h"
#include "recent/RecentList.h"
#include "ui/MainMenuBar.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "ui/Translated.h"

#include <QVariant>

namespace OpenRecentModule_200 {

namespace {
// k is not checked here; every caller keeps it within 0 to kMaxRecents - 1.
QAction& slotItem(int k) {
  static const char* const names[kMaxRecents] = {
      "SubMenu0",  "SubMenu1",  "SubMenu2",  "SubMenu3",  "SubMenu4",
      "SubMenu5",  "SubMenu6",  "SubMenu7",  "SubMenu8",  "SubMenu9",
      "SubMenu10", "SubMenu11", "SubMenu12", "SubMenu13", "SubMenu14"};
  return RequiredItem(SubMenuSlot(k), names[k]);
}

// Every variable of the module, with the values the header gives it.
platform::StartValues gStart(std::tie(FilePathName, FileSurName, NbrRecents,
                                      IndexDefaultRecent, Swapped));

// The captions of the submenu and of its clearing item.
constexpr lang::Translated kOpenRecents{u"Open recents...", u"Ouvrir récents...",
                                        u"Zuletzt geöffnete..."};
constexpr lang::Translated kDeleteRecents{u"Delete recents files entries",
                                          u"Effacer les entrées de fichiers récents",
                                          u"Löschen Sie die Einträge der zuletzt Dateien"};

// The application's hooks are not module state: they stay through ResetState.
Host gHost;
}  // namespace

// Both hooks are replaced together; a Host with an empty member turns that hook off.
void SetHost(Host host) { gHost = std::move(host); }

// Swapped is left as it was; only the list, its count and IndexDefaultRecent are reset.
void InitRecents() {
  FilePathName.clear();
  FileSurName.clear();
  NbrRecents = 0;
  IndexDefaultRecent = -1;
  UpdateMenu();
}

void AddRecent(const QString& path) {
  // A path with a line break is dropped silently, and the menu is not rebuilt.
  if (!IsStorablePath(path)) return;
  Swapped = AddEntry(FilePathName, FileSurName, path);
  NbrRecents = std::int32_t(FilePathName.size());
  UpdateMenu();
}

void SetRecents(const QStringList& paths) {
  FilePathName.clear();
  FileSurName.clear();
  // Duplicates are swapped, not appended: ["a", "b", "a"] gives [a], then [a, b], then [b, a].
  // Swapped keeps the value from the last storable path.
  for (const QString& path : paths)
    if (IsStorablePath(path)) Swapped = AddEntry(FilePathName, FileSurName, path);
  NbrRecents = std::int32_t(FilePathName.size());
  UpdateMenu();
}

void DeleteRecent(const QString& path) {
  // An unlisted path changes nothing, and the menu is left untouched.
  if (!RemoveEntry(FilePathName, FileSurName, path)) return;
  NbrRecents = std::int32_t(FilePathName.size());
  UpdateMenu();
  // UpdateMenu checks slot 0; this call clears that mark again after a removal.
  UnCheckRecentsMenus();
}

void UpdateMenu() {
  // Every slot is hidden first, so slots left over from a longer list do not stay visible.
  for (int k = 0; k < kMaxRecents; ++k) slotItem(k).setVisible(false);
  RequiredItem(MenuSuppress(), "MenuSuppress").setVisible(false);
  RequiredItem(UntitledSeparator(), "UntitledSeparator").setVisible(false);
  UnCheckRecentsMenus();
  const int n = NbrRecents;
  if (n > 0) {
    RequiredItem(MenuSuppress(), "MenuSuppress").setVisible(true);
    RequiredItem(UntitledSeparator(), "UntitledSeparator").setVisible(true);
    RequiredItem(MenuOpenRecent(), "MenuOpenRecent").setVisible(true);
    // Slot 0, the newest entry, is checked after each rebuild.
    slotItem(0).setChecked(true);
    for (int k = 0; k < n && k < kMaxRecents; ++k) {
      QAction& slot = slotItem(k);
      // Slot k shows entry n - 1 - k: with n = 3, slots 0, 1 and 2 show indices 2, 1 and 0, and
      // the same index is stored as the slot's data.
      slot.setText(FileSurName.value(n - 1 - k));
      slot.setVisible(true);
      slot.setData(QVariant(std::int32_t(n - 1 - k)));
    }
  } else {
    RequiredItem(MenuOpenRecent(), "MenuOpenRecent").setVisible(false);
  }
}

void UnCheckRecentsMenus() {
  for (int k = 0; k < kMaxRecents; ++k) slotItem(k).setChecked(false);
}

void SetLangageRecent() {
  const std::optional<lang::Language> language = lang::LanguageOf(RovezBasic::Langage);
  // An unrecognised language leaves both captions as they were.
  if (!language) return;
  RequiredItem(MenuOpenRecent(), "MenuOpenRecent").setText(kOpenRecents.in(*language));
  RequiredItem(MenuSuppress(), "MenuSuppress").setText(kDeleteRecents.in(*language));
}

void DoMenuRecents(std::int32_t slot) {
  UnCheckRecentsMenus();
  if (slot < 0 || slot >= kMaxRecents) return;
  // The tag names the entry the slot shows; a stale tag (hidden slot) reaches nothing.
  bool ok = false;
  const int index = slotItem(slot).data().toInt(&ok);
  // Data that is not an integer, or an index past the current list, ends the call with nothing
  // opened or removed.
  if (!ok || index < 0 || index >= FilePathName.size()) return;
  const QString path = FilePathName[index];
  if (GetFolderItem(path)) {
    if (gHost.readFile) gHost.readFile(path);
    // The clicked slot is checked again only when Swapped is false once readFile has run.
    if (!Swapped) slotItem(slot).setChecked(true);
    return;
  }
  // The caption is read before removal, because removeAt shifts the later entries down.
  const QString caption = FileSurName.value(index);
  FilePathName.removeAt(index);
  FileSurName.removeAt(index);
  NbrRecents = std::int32_t(FilePathName.size());
  UpdateMenu();
  UnCheckRecentsMenus();
  platform::messages().plain(QStringLiteral("Le fichier ") + caption +
                             QStringLiteral(" n'existe plus à l'adresse indiquée"));
  // Saving right away keeps the dropped entry from coming back when the preferences are next read.
  if (gHost.writePreferences) gHost.writePreferences();
}

void ResetState() { gStart.restore(); }

}  // namespace OpenRecentModule_200
