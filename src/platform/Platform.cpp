/*
 * Keeps one lazily made implementation per platform seam. Accessors build the Qt one on first use;
 * install swaps in a test's fake or, when given null, a fresh Qt one.
 */
#include "Platform.h"

#include "BoundedMessageBoxes.h"

namespace platform {
namespace {

// One slot per seam: created lazily with the Qt implementation, replaceable by tests.
template <class T>
struct Slot {
  // Owned here. Replacing it destroys the object that an earlier accessor call returned, so
  // references must not be kept across install.
  std::unique_ptr<T> impl;
  std::unique_ptr<T> (*make)();
  T& get() {
    // The first get creates the Qt implementation; later calls return the same object until set is
    // called.
    if (!impl) impl = make();
    return *impl;
  }
  // A null pointer rebuilds the Qt implementation at once, not on the next use.
  void set(std::unique_ptr<T> p) { impl = p ? std::move(p) : make(); }
};

Slot<MessageBoxes> gMessages{nullptr, &makeQtMessageBoxes};
Slot<Sound> gSound{nullptr, &makeQtSound};
Slot<FileDialogs> gFileDialogs{nullptr, &makeQtFileDialogs};
Slot<ColorPicker> gColorPicker{nullptr, &makeQtColorPicker};
Slot<Paths> gPaths{nullptr, &makeQtPaths};
Slot<Network> gNetwork{nullptr, &makeQtNetwork};
Slot<SystemLanguage> gLanguage{nullptr, &makeQtSystemLanguage};
Slot<Opener> gOpener{nullptr, &makeQtOpener};
Slot<SystemLog> gLog{nullptr, &makeQtSystemLog};
Slot<Screen> gScreen{nullptr, &makeQtScreen};
Slot<SavingFiles> gSavingFiles{nullptr, &makeQtSavingFiles};
Slot<ReadingFiles> gReadingFiles{nullptr, &makeQtReadingFiles};
Slot<Printers> gPrinters{nullptr, &makeQtPrinters};

}  // namespace

// The program's boxes bound their texts before the boxes in place (Qt's or a fake) see them.
MessageBoxes& messages() {
  // Built once, on the first call. The lambda reads gMessages for each box, so an install made
  // afterwards is still reached, and its texts are still bounded.
  static BoundedMessageBoxes bounded([]() -> MessageBoxes& { return gMessages.get(); });
  return bounded;
}
Sound& sound() { return gSound.get(); }
FileDialogs& fileDialogs() { return gFileDialogs.get(); }
ColorPicker& colorPicker() { return gColorPicker.get(); }
Paths& paths() { return gPaths.get(); }
Network& network() { return gNetwork.get(); }
SystemLanguage& systemLanguage() { return gLanguage.get(); }
Opener& opener() { return gOpener.get(); }
SystemLog& systemLog() { return gLog.get(); }
Screen& screen() { return gScreen.get(); }
SavingFiles& savingFiles() { return gSavingFiles.get(); }
ReadingFiles& readingFiles() { return gReadingFiles.get(); }
Printers& printers() { return gPrinters.get(); }

// Replaces the boxes behind the bounding wrapper, not the wrapper itself.
void install(std::unique_ptr<MessageBoxes> p) { gMessages.set(std::move(p)); }
void install(std::unique_ptr<Sound> p) { gSound.set(std::move(p)); }
void install(std::unique_ptr<FileDialogs> p) { gFileDialogs.set(std::move(p)); }
void install(std::unique_ptr<ColorPicker> p) { gColorPicker.set(std::move(p)); }
void install(std::unique_ptr<Paths> p) { gPaths.set(std::move(p)); }
void install(std::unique_ptr<Network> p) { gNetwork.set(std::move(p)); }
void install(std::unique_ptr<SystemLanguage> p) { gLanguage.set(std::move(p)); }
void install(std::unique_ptr<Opener> p) { gOpener.set(std::move(p)); }
void install(std::unique_ptr<SystemLog> p) { gLog.set(std::move(p)); }
void install(std::unique_ptr<Screen> p) { gScreen.set(std::move(p)); }
void install(std::unique_ptr<SavingFiles> p) { gSavingFiles.set(std::move(p)); }
void install(std::unique_ptr<ReadingFiles> p) { gReadingFiles.set(std::move(p)); }
void install(std::unique_ptr<Printers> p) { gPrinters.set(std::move(p)); }

}  // namespace platform
