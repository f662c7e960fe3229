#pragma once
#include "platform/Platform.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <optional>
#include <vector>

// Fakes of the platform seams: they record what the program asked and answer as the test says.
namespace fakes {

struct ShownBox {
  enum Kind { Plain, Caution, Note, SaveQuestion, Offer } kind;
  QString title;  // caution title; empty otherwise
  QString text;   // text, or the message of the save question
  QString explanation;
  QStringList buttons;
};

class MessageBoxes final : public platform::MessageBoxes {
public:
  std::vector<ShownBox> shown;
  std::deque<platform::SaveAnswer> saveAnswers;  // next answers; Cancel when empty
  std::deque<bool> offerAnswers;                 // next answers; the close button when empty
  void plain(const QString& text) override;
  void caution(const QString& title, const QString& text) override;
  void note(const QString& text) override;
  bool offer(const QString& text, const QString& explanation, const QString& actionButton,
             const QString& closeButton) override;
  platform::SaveAnswer saveQuestion(const QString& message, const QString& explanation,
                                    const QString& saveButton, const QString& dontSaveButton,
                                    const QString& cancelButton) override;
  QStringList texts() const;
};

class Sound final : public platform::Sound {
public:
  int beeps = 0;
  void beep() override { ++beeps; }
};

struct DialogRequest {
  bool save;
  QString prompt, title, suggestedName, typeName, extension;
};

class FileDialogs final : public platform::FileDialogs {
public:
  std::vector<DialogRequest> requests;
  std::deque<std::optional<QString>> answers;  // next answers; cancelled when empty
  std::optional<QString> openFile(const QString& title, const QString& typeName,
                                  const QString& extension) override;
  std::optional<QString> saveFile(const QString& prompt, const QString& title,
                                  const QString& suggestedName, const QString& typeName,
                                  const QString& extension) override;
};

class ColorPicker final : public platform::ColorPicker {
public:
  std::vector<std::uint32_t> asked;
  std::deque<std::optional<std::uint32_t>> answers;  // cancelled when empty
  std::optional<std::uint32_t> pick(std::uint32_t initial, const QString& prompt) override;
};

class Paths final : public platform::Paths {
public:
  QString preferences, resources, executable;
  QString preferencesFolder() override { return preferences; }
  QString resourcesFolder() override { return resources; }
  QString executableFolder() override { return executable; }
};

class Network final : public platform::Network {
public:
  bool isConnected = false;
  QStringList addresses;
  bool connected() override { return isConnected; }
  QStringList interfaceAddresses() override { return addresses; }
};

class SystemLanguage final : public platform::SystemLanguage {
public:
  QString value;
  QString autoLanguageValue() override { return value; }
};

class Opener final : public platform::Opener {
public:
  QStringList openedFiles, openedUrls;
  bool fileResult = true, urlResult = true;
  bool openFile(const QString& path) override {
    openedFiles << path;
    return fileResult;
  }
  bool openUrl(const QString& url) override {
    openedUrls << url;
    return urlResult;
  }
};

class SystemLog final : public platform::SystemLog {
public:
  QStringList lines;
  void write(const QString& line) override { lines << line; }
};

class Screen final : public platform::Screen {
public:
  QRect area{0, 25, 1440, 875};
  QRect availableArea() override { return area; }
};

// Files written for real, through the program's own saving file, made to fail at one step
// with the errno the test chooses (a full disk, a folder without write permission, ...).
class SavingFiles final : public platform::SavingFiles {
public:
  enum class Step { None, Open, Write, Flush, Commit };
  Step failAt = Step::None;
  int systemError = 0;
  QStringList created;  // the paths written to, in order
  std::unique_ptr<platform::SavingFile> create(const QString& path) override;
};

// Files read for real, through the program's own reader, except the paths the test refuses:
// those fail with the errno it gives (no read permission, an I/O error, ...).
class ReadingFiles final : public platform::ReadingFiles {
public:
  std::map<QString, int> refused;  // path -> errno
  QStringList asked;               // the paths read, in order
  platform::FileBytes read(const QString& path, qsizetype maxBytes) override;
};

// No printer unless the test gives the default page. Each dialog takes the next answer: a
// layout is OK with that choice, nothing (or no answer left) is Cancel. An accepted print
// job is written as PDF to `pdfPath`, through the saving files (so their faults reach it).
class Printers final : public platform::Printers {
public:
  std::optional<QPageLayout> page;
  std::deque<std::optional<QPageLayout>> setupAnswers, printAnswers;
  std::vector<QPageLayout> setupShown, printShown;  // the layout each dialog opened on
  QString pdfPath;
  std::optional<QPageLayout> defaultPage() override { return page; }
  bool pageSetup(QPageLayout& layout) override;
  std::unique_ptr<platform::PrintJob> print(QPageLayout& layout) override;
};

// Installs a fresh fake for every seam and keeps pointers to them. On destruction fresh
// fakes are installed again, so no test ever reaches a real modal box.
// The resources path is the build's resources folder; preferences go to a temporary folder.
struct Installed {
  MessageBoxes* messages;
  Sound* sound;
  FileDialogs* fileDialogs;
  ColorPicker* colorPicker;
  Paths* paths;
  Network* network;
  SystemLanguage* language;
  Opener* opener;
  SystemLog* log;
  Screen* screen;
  SavingFiles* savingFiles;
  ReadingFiles* readingFiles;
  Printers* printers;
};

// Installs fresh fakes for every seam and returns them.
Installed installFresh();

class Platform : public Installed {
public:
  Platform() : Installed(installFresh()) {}
  ~Platform() { installFresh(); }
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
};

}  // namespace fakes
