/*
 * Qt and POSIX implementations of the platform seams for the alert sound, the program's folders,
 * network state, the system language, opening files or addresses, the system log and the screen.
 * The factories at the end each return a new object owned by the caller, and none of these classes
 * keeps state between calls. The network check asks Qt's reachability backend first and scans the
 * interfaces only when that gives no answer.
 */
#include "Platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLocale>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <syslog.h>

namespace platform {
namespace {

class QtSound final : public Sound {
public:
  void beep() override { QApplication::beep(); }
};

class QtPaths final : public Paths {
public:
  QString preferencesFolder() override {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  }
  // The folder beside the executable is tried first, so it wins when both exist; cleanPath folds
  // the "..", turning "/opt/app/bin/../share/ordinata" into "/opt/app/share/ordinata".
  QString resourcesFolder() override {
    const QDir exe(executableFolder());
    const QString beside = exe.filePath(QStringLiteral("resources"));
    if (QFileInfo(beside).isDir()) return QDir::cleanPath(beside);
    const QString installed = exe.filePath(QStringLiteral("../share/ordinata"));
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed);
    return QString();
  }
  QString executableFolder() override { return QCoreApplication::applicationDirPath(); }
};

// An interface that is up, running, not loopback and has an address counts as a connection.
bool usableInterface(const QNetworkInterface& iface) {
  // IsUp alone is not enough: an interface can be up without a running link, so both flags are
  // required.
  const auto flags = iface.flags();
  return flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning) &&
         !flags.testFlag(QNetworkInterface::IsLoopBack) && !iface.addressEntries().isEmpty();
}

class QtNetwork final : public Network {
public:
  // A backend that fails to load and an Unknown answer both fall through to the interface scan;
  // Local and Site count as connected even without wider reach.
  bool connected() override {
    // The system's own view when a backend loads and knows; else the interfaces themselves.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
      switch (QNetworkInformation::instance()->reachability()) {
        case QNetworkInformation::Reachability::Disconnected:
          return false;
        case QNetworkInformation::Reachability::Local:
        case QNetworkInformation::Reachability::Site:
        case QNetworkInformation::Reachability::Online:
          return true;
        case QNetworkInformation::Reachability::Unknown:
          break;
      }
    }
    const auto all = QNetworkInterface::allInterfaces();
    return std::any_of(all.begin(), all.end(), usableInterface);
  }
  QStringList interfaceAddresses() override {
    QStringList out;
    // No interface or address is filtered out here, unlike in connected(); the order is the one Qt
    // reports.
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) out << a.toString();
    return out;
  }
};

class QtSystemLanguage final : public SystemLanguage {
public:
  QString autoLanguageValue() override {
    // The first UI language with a matching two-letter prefix wins: ["es-ES", "de-CH", "en-US"]
    // skips "es" and gives "2"; a list with none of the three gives an empty string.
    for (const QString& lang : QLocale::system().uiLanguages()) {
      const QString code = lang.left(2).toLower();
      if (code == QLatin1String("en")) return QStringLiteral("0");
      if (code == QLatin1String("fr")) return QStringLiteral("1");
      if (code == QLatin1String("de")) return QStringLiteral("2");
    }
    return QString();
  }
};

class QtOpener final : public Opener {
public:
  bool openFile(const QString& path) override {
    // fromLocalFile turns the path into a file URL; the result only says whether the desktop
    // service took the request.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  }
  // The text is parsed as given; no scheme is added to it.
  bool openUrl(const QString& url) override { return QDesktopServices::openUrl(QUrl(url)); }
};

class QtSystemLog final : public SystemLog {
public:
  void write(const QString& line) override {
    // The text goes as an argument, never as the format.
    syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
  }
};

class QtScreen final : public Screen {
public:
  QRect availableArea() override {
    // primaryScreen() can be null, for example with no screen attached; a fixed rectangle is then
    // returned so callers always get a usable area.
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->availableGeometry();
    return QRect(0, 0, 1024, 768);
  }
};

}  // namespace

// Each call builds a new instance; nothing is cached or shared between callers.
std::unique_ptr<Sound> makeQtSound() { return std::make_unique<QtSound>(); }
std::unique_ptr<Paths> makeQtPaths() { return std::make_unique<QtPaths>(); }
std::unique_ptr<Network> makeQtNetwork() { return std::make_unique<QtNetwork>(); }
std::unique_ptr<SystemLanguage> makeQtSystemLanguage() {
  return std::make_unique<QtSystemLanguage>();
}
std::unique_ptr<Opener> makeQtOpener() { return std::make_unique<QtOpener>(); }
std::unique_ptr<SystemLog> makeQtSystemLog() { return std::make_unique<QtSystemLog>(); }
std::unique_ptr<Screen> makeQtScreen() { return std::make_unique<QtScreen>(); }

}  // namespace platform
