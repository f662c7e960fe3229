#include "app/App.h"
#include "app/Startup.h"
#include "platform/Guard.h"
#include "platform/GuardedApplication.h"

#include <QFileInfo>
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

  // Files named on the command line (what a desktop launcher passes) arrive as documents
  // handed over by the system, once the start-up has finished.
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i < args.size(); ++i) {
    const QString path = QFileInfo(args.at(i)).absoluteFilePath();
    platform::guard("Event_OpenDocument", [&path] { App().Event_OpenDocument(path); });
  }
  return app.exec();
}
