#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

// Seams over the desktop session and the operating system; their Qt side is QtSystem.cpp.

namespace platform {

// The system's alert sound.
class Sound {
public:
  virtual ~Sound() = default;
  virtual void beep() = 0;
};

// Folders the program needs, as absolute POSIX paths without a trailing separator.
class Paths {
public:
  virtual ~Paths() = default;
  // The user's preferences folder (~/.config); the program's own folder is made inside it.
  virtual QString preferencesFolder() = 0;
  // <exe dir>/resources in the build tree, else <exe dir>/../share/ordinata when installed;
  // empty when neither exists.
  virtual QString resourcesFolder() = 0;
  virtual QString executableFolder() = 0;
};

// Whether the machine is on a network, and its addresses.
class Network {
public:
  virtual ~Network() = default;
  virtual bool connected() = 0;
  // Addresses of the interfaces, in the system's order (IPv4 and IPv6 as text).
  virtual QStringList interfaceAddresses() = 0;
};

// The per-language value of the automatic language: "0", "1", "2" for English, French,
// German, or "" when none of the system's UI languages is one of them.
class SystemLanguage {
public:
  virtual ~SystemLanguage() = default;
  virtual QString autoLanguageValue() = 0;
};

// Opens a file or an address with the system's default application.
class Opener {
public:
  virtual ~Opener() = default;
  virtual bool openFile(const QString& path) = 0;
  virtual bool openUrl(const QString& url) = 0;
};

// Lines for the system log (syslog).
class SystemLog {
public:
  virtual ~SystemLog() = default;
  virtual void write(const QString& line) = 0;
};

class Screen {
public:
  virtual ~Screen() = default;
  // The main screen's area not taken by panels and docks.
  virtual QRect availableArea() = 0;
};

}  // namespace platform
