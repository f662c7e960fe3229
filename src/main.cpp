#include "app/Startup.h"
#include "platform/Guard.h"

#include <QStringList>

int main(int argc, char** argv) {
  platform::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordinata"));
  QApplication::setOrganizationName(QStringLiteral("Velmarin"));
  QApplication::setApplicationVersion(QStringLiteral(ORDINATA_VERSION));

  // Without its application object, menu bar and main window the program cannot run: say
  // why and stop rather than wait invisibly.
  bool started = false;
  platform::guard("start-up", [&started] { started = _Startup() == 0; });
  if (!started) return 1;
  RunOpenNotification();

  OpenCommandLineDocuments(QApplication::arguments());
  return app.exec();
}
