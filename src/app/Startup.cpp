#include "app/Startup.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/SplashScreen.h"
#include "mainwindow/MW.h"
#include "platform/Guard.h"
#include "ui/MainMenuBar.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>

int _Startup() {
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  _MakeDefaultView();
  return 0;
}

void _NewAppInstance() {
  auto* app = new TApp();
  app->setParent(QCoreApplication::instance());  // lives as long as the application
  app->Constructor();
  MainMenuBar();
}

void _MakeDefaultView() {
  TMW& mw = MW();
  // The main window shows the application's one menu bar.
  mw.showMenuBar(&MainMenuBar());
}

void RunOpenNotification() {
  bool failed = false;
  platform::guard("Event_Open", [&failed] {
    try {
      App().Event_Open();
    } catch (...) {
      failed = true;
      throw;
    }
  });
  if (failed && !SplashScreen().isVisible()) {
    if (!App().AppFullName.isEmpty()) MW().setWindowTitle(App().AppFullName);
    MW().show();
  }
}

void OpenCommandLineDocuments(const QStringList& arguments) {
  QStringList paths;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    paths << QFileInfo(arguments.at(i)).absoluteFilePath();
  }
  if (paths.isEmpty()) return;
  // One call opens them all in turn: a long run of the first keeps the event loop turning,
  // and a second document opened from inside it would change the fields under that run.
  QTimer::singleShot(0, QCoreApplication::instance(), [paths] {
    for (const QString& path : paths) {
      platform::guard("Event_OpenDocument", [&path] { App().Event_OpenDocument(path); });
    }
  });
}
