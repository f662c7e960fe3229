/*
 * Test fixture that starts each test from a freshly reset program. SetUp clears all program state,
 * points the fake preferences folder at a temporary directory, and sets language index "0" and a
 * fixed 800-by-578 screen area. It also counts quit requests and registers the file types before
 * building the TApp. TearDown destroys the app before resetting state again. The helpers read and
 * write the preferences file inside a Velmarin folder under that directory.
 */
#pragma once
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/QuitRequest.h"
#include "calc/Calc.h"
#include "platform/SharedInstance.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/AutoLangModule.h"
#include "ui/MenuDispatch.h"
#include "ui/Pictures.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/TSUUpdater.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

// A fresh application object over faked desktop seams, with every window and module state
// of the program put back to its start, and preferences in a folder of the test's own.
class AppFixture : public testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    // Each test gets its own temporary preferences folder, so no test sees a file written by
    // another.
    fakes.paths->preferences = prefsBase.path();
    fakes.language->value = QStringLiteral("0");
    fakes.screen->area = QRect(0, 22, 800, 578);
    // Every quit request only raises quitRequests, so tests can count quits instead of ending the
    // process.
    SetQuitRequestHandler([this] { ++quitRequests; });
    _InitFileTypes();
    // The app is built last, after the fakes and file types are in place.
    app = std::make_unique<TApp>();
  }

  void TearDown() override {
    // The app is destroyed before the state reset, so its destructor still finds the program state
    // it was built with.
    app.reset();
    support::ResetProgramState();
  }

  QString velmarin() const { return QDir(prefsBase.path()).filePath(QStringLiteral("Velmarin")); }
  QString prefsPath() const {
    return QDir(velmarin()).filePath(QStringLiteral("MacPrefsOrdinata.txt"));
  }

  void writePrefs(const QStringList& lines) const {
    QDir().mkpath(velmarin());
    QFile f(prefsPath());
    // On failure, ASSERT_TRUE returns from this void helper and nothing is written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The lines are joined with newlines and end with one more. readPrefs drops that final
    // newline, so writing a list and reading it back returns the same list.
    f.write((lines.join('\n') + '\n').toUtf8());
  }

  QStringList readPrefs() const {
    QFile f(prefsPath());
    // A missing or unreadable file reads as an empty list.
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith('\n')) text.chop(1);
    return text.split('\n');
  }

  fakes::Platform fakes;
  QTemporaryDir prefsBase;
  int quitRequests = 0;
  std::unique_ptr<TApp> app;
};
