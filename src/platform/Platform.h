#pragma once
#include "Dialogs.h"
#include "MessageBoxes.h"
#include "Printers.h"
#include "ReadingFiles.h"
#include "SavingFile.h"
#include "System.h"

#include <memory>

// The one place where the program reaches the desktop. Each accessor returns the current
// implementation: the Qt one by default, a fake when a test installed one. messages() hands
// it every text bounded for the screen first (BoundedMessageBoxes).
namespace platform {

MessageBoxes& messages();
Sound& sound();
FileDialogs& fileDialogs();
ColorPicker& colorPicker();
Paths& paths();
Network& network();
SystemLanguage& systemLanguage();
Opener& opener();
SystemLog& systemLog();
Screen& screen();
SavingFiles& savingFiles();
ReadingFiles& readingFiles();
Printers& printers();

// Replace one seam (tests). Passing nullptr restores the Qt implementation.
void install(std::unique_ptr<MessageBoxes> impl);
void install(std::unique_ptr<Sound> impl);
void install(std::unique_ptr<FileDialogs> impl);
void install(std::unique_ptr<ColorPicker> impl);
void install(std::unique_ptr<Paths> impl);
void install(std::unique_ptr<Network> impl);
void install(std::unique_ptr<SystemLanguage> impl);
void install(std::unique_ptr<Opener> impl);
void install(std::unique_ptr<SystemLog> impl);
void install(std::unique_ptr<Screen> impl);
void install(std::unique_ptr<SavingFiles> impl);
void install(std::unique_ptr<ReadingFiles> impl);
void install(std::unique_ptr<Printers> impl);

// The Qt implementations, for the registry and for tests that want the real one.
std::unique_ptr<MessageBoxes> makeQtMessageBoxes();
std::unique_ptr<Sound> makeQtSound();
std::unique_ptr<FileDialogs> makeQtFileDialogs();
std::unique_ptr<ColorPicker> makeQtColorPicker();
std::unique_ptr<Paths> makeQtPaths();
std::unique_ptr<Network> makeQtNetwork();
std::unique_ptr<SystemLanguage> makeQtSystemLanguage();
std::unique_ptr<Opener> makeQtOpener();
std::unique_ptr<SystemLog> makeQtSystemLog();
std::unique_ptr<Screen> makeQtScreen();
std::unique_ptr<SavingFiles> makeQtSavingFiles();
std::unique_ptr<ReadingFiles> makeQtReadingFiles();
std::unique_ptr<Printers> makeQtPrinters();

}  // namespace platform
