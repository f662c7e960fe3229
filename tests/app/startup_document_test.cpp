// Documents named on the command line, the main window's first show and the tool palette at
// start-up.
#include "app_fixture.h"

#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "calc/PointsTableModel.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "document/DocumentCodec.h"
#include "mainwindow/MW.h"
#include "mainwindow/MWScriptHost.h"
#include "ui/Tools.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Every point loops 10^8 times: far longer than any test may wait.
const QString kLongFunction = QStringLiteral(
    "Function F(x As Double) As Double\nDim i As Integer\nDim s As Double\n"
    "For i = 1 To 100000000\ns = s + 1\nNext\nReturn s\nEnd Function");

// Fixture whose temporary folder holds the documents a case writes; the folder goes away with the
// fixture.
class StartupDocument : public AppFixture {
protected:
  // A version-3 document of its own values, written into the test's folder.
  QString writeDocument(const QString& name, std::int32_t points, double xmin, double xmax,
                        const QString& function) {
    document::DocumentData doc;
    doc.NbrPoints = points;
    doc.XminField = xmin;
    doc.XmaxField = xmax;
    doc.Function = function;
    const QString path = QDir(docs.path()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes come from the same codec that DecodeDocument reads, so readDocument can check what
    // a save wrote.
    file.write(document::EncodeDocument(doc));
    return path;
  }

  static document::DocumentData readDocument(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // The decode status must be Ok; the returned data is compared field by field by the caller.
    const document::DecodeResult read = document::DecodeDocument(file.readAll());
    EXPECT_EQ(read.status, document::DecodeStatus::Ok);
    return read.data;
  }

  QTemporaryDir docs;
};

// A network query during which the user clicks the splash; notes the main window's title then.
class ClickDuringNetworkQuery final : public platform::Network {
public:
  QString titleWhenShown;
  bool connected() override {
    SplashScreen().CacheSplashScreen();
    // Ending the splash shows the main window, so this is the title the user would first see.
    titleWhenShown = MW().windowTitle();
    return false;
  }
  // No interfaces: the network looks entirely down.
  QStringList interfaceAddresses() override { return {}; }
};

// Finds the tool palette among the top-level widgets, or returns null when none was ever created.
TTools* existingTools() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* tools = qobject_cast<TTools*>(w)) return tools;
  }
  return nullptr;
}

}  // namespace

TEST_F(StartupDocument, ACommandLineDocumentKeepsItsValuesThroughTheFirstShowAndTheNextSave) {
  const QString path = writeDocument(QStringLiteral("Parabola.oRd"), 400, -2.0, 2.0,
                                     QStringLiteral("x*x"));
  // The open notification comes first, so the splash and the main window exist before the document
  // arrives.
  app->Event_Open();
  // A launcher passes absolute paths, a shell the name in its folder.
  const QString home = QDir::currentPath();
  // The working folder is restored right after the call, yet the later open still finds the file,
  // so the relative name must be resolved during the call.
  QDir::setCurrent(docs.path());
  // The first argument is the program's own name, not a document.
  OpenCommandLineDocuments({QStringLiteral("ordinata"), QStringLiteral("Parabola.oRd")});
  QDir::setCurrent(home);
  EXPECT_TRUE(Calc::CurrentFileAbsolutePath.isEmpty());  // opened from the event loop
  // The open runs from the event loop, so the case waits up to 5 seconds for the path to become
  // current.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calc::CurrentFileAbsolutePath == path; }, 5000));
  // The document opens behind the splash, which is still showing.
  EXPECT_TRUE(SplashScreen().isVisible());

  SplashScreen().CacheSplashScreen();  // the end of the splash shows the main window
  QCoreApplication::processEvents();
  TMW& mw = MW();
  ASSERT_TRUE(mw.isVisible());
  // The values come from the file: 400 points give 401 table rows, from x = -2 to x = +2.
  EXPECT_EQ(mw.CombiEditNumStd1->GetValue(), 400.0);
  EXPECT_EQ(mw.CEditNumXmin->EF()->text(), QStringLiteral("-2.00000"));
  EXPECT_EQ(mw.CEditNumXmax->EF()->text(), QStringLiteral("+2.00000"));
  ASSERT_EQ(mw.tableRowCount(), 401);
  EXPECT_EQ(mw.points().cellText(0, 0), QStringLiteral("-2.00000e+0"));
  EXPECT_EQ(mw.points().cellText(400, 0), QStringLiteral("+2.00000e+0"));
  // Opening a document leaves it unchanged.
  EXPECT_FALSE(app->SomeThingHasChanged);

  // The user changes only the function; the save keeps the document's interval and points.
  mw.EFFonction->setPlainText(QStringLiteral("x*x*x"));
  // The document has a path, so the save writes to it with no dialog.
  app->DoSave();
  const document::DocumentData saved = readDocument(path);
  EXPECT_EQ(saved.NbrPoints, 400);
  EXPECT_EQ(saved.XminField, -2.0);
  EXPECT_EQ(saved.XmaxField, 2.0);
  EXPECT_EQ(saved.Function, QStringLiteral("x*x*x"));
  // Row 400 holds x = 2, and 2*2*2 gives 8.
  EXPECT_EQ(mw.points().cellText(400, 1), QStringLiteral("+8.00000e+0"));
  // On failure, the texts of any boxes shown are printed.
  EXPECT_TRUE(fakes.messages->shown.empty()) << fakes.messages->texts().join("|").toStdString();
}

TEST_F(StartupDocument, ADroppedOrRecentDocumentKeepsItsValuesWhenTheWindowFirstShows) {
  const QString path = writeDocument(QStringLiteral("Cubic.oRd"), 250, -3.0, 1.5,
                                     QStringLiteral("x*x*x"));
  enum class Way { Drop, Recent };
  // Each way runs in a fresh fixture, so the main window has never been shown when the document
  // arrives.
  for (Way way : {Way::Drop, Way::Recent}) {
    SCOPED_TRACE(static_cast<int>(way));
    // A program just started: the main window has never been shown.
    TearDown();
    SetUp();
    app->Event_Open();
    ASSERT_FALSE(MW().isVisible());
    switch (way) {
      case Way::Drop:
        // A drop opens the file at once; unlike a command-line document, it does not wait for the
        // event loop.
        MW().Event_DropObject(path);
        break;
      case Way::Recent:
        OpenRecentModule_200::AddRecent(path);
        // Opens the recent entry at index 0.
        OpenRecentModule_200::DoMenuRecents(0);
        break;
    }
    ASSERT_EQ(Calc::CurrentFileAbsolutePath, path);
    SplashScreen().CacheSplashScreen();
    QCoreApplication::processEvents();
    ASSERT_TRUE(MW().isVisible());
    EXPECT_EQ(MW().CombiEditNumStd1->GetValue(), 250.0);
    EXPECT_EQ(MW().CEditNumXmin->GetValue(), -3.0);
    EXPECT_EQ(MW().CEditNumXmax->GetValue(), 1.5);
    // 250 points give 251 rows.
    EXPECT_EQ(MW().tableRowCount(), 251);
  }
}

// After the first show, a resize by the user puts back 100 points and an interval of -5 to 5, and
// still leaves the change flag clear.
TEST_F(StartupDocument, AResizeByTheUserStillResetsTheDocumentsValues) {
  const QString path = writeDocument(QStringLiteral("Parabola.oRd"), 400, -2.0, 2.0,
                                     QStringLiteral("x*x"));
  app->Event_Open();
  OpenCommandLineDocuments({QStringLiteral("ordinata"), path});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calc::CurrentFileAbsolutePath == path; }, 5000));
  SplashScreen().CacheSplashScreen();
  QCoreApplication::processEvents();
  TMW& mw = MW();
  // Ten pixels taller is enough to count as a resize by the user.
  mw.resize(mw.width(), mw.height() + 10);
  QCoreApplication::processEvents();
  EXPECT_EQ(mw.CombiEditNumStd1->GetValue(), 100.0);
  EXPECT_EQ(mw.CEditNumXmin->GetValue(), -5.0);
  EXPECT_EQ(mw.CEditNumXmax->GetValue(), 5.0);
  EXPECT_FALSE(app->SomeThingHasChanged);
}

TEST_F(StartupDocument, ALongRunDuringTheSplashShowsItsProgressAndCancelStopsIt) {
  const QString path = writeDocument(QStringLiteral("Long.oRd"), 100, -2.0, 2.0, kLongFunction);
  app->Event_Open();
  // The progress dialog appears after 100 ms, and events are pumped every 10 ms, so the watcher
  // timer keeps firing during the run.
  MW().scriptHost().progressAfterMs = 100;
  MW().scriptHost().pumpEveryMs = 10;

  bool splashWhenShown = false, windowWhenShown = true;
  bool visibleOverWindow = false;
  bool clicked = false;
  int ticksOverWindow = 0;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    auto* progress = MW().findChild<QProgressDialog*>();
    // Once the cancel has been clicked, later ticks do nothing.
    if (!progress || !progress->isVisible() || clicked) return;
    // While the main window is still hidden, the dialog is showing over the splash; the case
    // records that, then ends the splash with the run still going.
    if (!MW().isVisible()) {
      // First look: over the splash. Then the splash ends during the run.
      splashWhenShown = SplashScreen().isVisible();
      windowWhenShown = MW().isVisible();
      SplashScreen().CacheSplashScreen();
      return;
    }
    // Activation arrives through the event queue: give it up to a second.
    visibleOverWindow = QApplication::activeWindow() == progress;
    // Up to 50 ticks of 20 ms, about one second, are allowed for the dialog to become the active
    // window before it is clicked anyway.
    if (!visibleOverWindow && ++ticksOverWindow < 50) return;
    clicked = true;
    // The first push button found in the dialog is taken to be its cancel button.
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
  });
  watcher.start(20);
  OpenCommandLineDocuments({QStringLiteral("ordinata"), path});
  // A run of 10^8 loops per point would far exceed this 20 second wait, so the path only becomes
  // current here if the cancel stopped the run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calc::CurrentFileAbsolutePath == path; }, 20000));
  watcher.stop();

  EXPECT_TRUE(splashWhenShown);
  // windowWhenShown starts true, so false proves the dialog appeared before the main window did.
  EXPECT_FALSE(windowWhenShown);
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(visibleOverWindow);
  TMW& mw = MW();
  EXPECT_TRUE(mw.scriptHost().cancelled());
  EXPECT_FALSE(mw.isRunning());
  EXPECT_EQ(mw.findChild<QProgressDialog*>(), nullptr);
  // 100 points would fill 101 rows; fewer rows show that the run stopped early.
  EXPECT_LT(mw.tableRowCount(), 101);
  // The stopped run leaves the document's own values in the fields.
  EXPECT_EQ(mw.CombiEditNumStd1->GetValue(), 100.0);
  EXPECT_EQ(mw.CEditNumXmin->EF()->text(), QStringLiteral("-2.00000"));
  EXPECT_EQ(mw.CEditNumXmax->EF()->text(), QStringLiteral("+2.00000"));
  EXPECT_TRUE(fakes.messages->shown.empty()) << fakes.messages->texts().join("|").toStdString();
}


TEST_F(StartupDocument, SeveralDocumentsOpenOneAfterTheOtherAlsoWhenTheFirstRunsLong) {
  const QString first = writeDocument(QStringLiteral("Long.oRd"), 100, -2.0, 2.0, kLongFunction);
  const QString second = writeDocument(QStringLiteral("Line.oRd"), 30, 1.0, 4.0,
                                       QStringLiteral("2*x"));
  app->Event_Open();
  MW().scriptHost().progressAfterMs = 50;
  MW().scriptHost().pumpEveryMs = 10;
  QStringList currentWhenCancelled;
  QTimer canceller;
  // Cancels any visible progress dialog and notes which document was current at that moment.
  QObject::connect(&canceller, &QTimer::timeout, [&] {
    auto* progress = MW().findChild<QProgressDialog*>();
    if (!progress || !progress->isVisible()) return;
    currentWhenCancelled << Calc::CurrentFileAbsolutePath;
    progress->cancel();
  });
  canceller.start(20);
  // Both documents are named at once; the second must wait until the first one's run has ended.
  OpenCommandLineDocuments({QStringLiteral("ordinata"), first, second});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Calc::CurrentFileAbsolutePath == second; }, 20000));
  canceller.stop();

  // The second was not opened inside the first one's run.
  EXPECT_EQ(currentWhenCancelled, QStringList{QString()});
  TMW& mw = MW();
  EXPECT_EQ(mw.EFFonction->toPlainText(), QStringLiteral("2*x"));
  EXPECT_EQ(mw.CombiEditNumStd1->GetValue(), 30.0);
  EXPECT_EQ(mw.CEditNumXmin->GetValue(), 1.0);
  EXPECT_EQ(mw.CEditNumXmax->GetValue(), 4.0);
  EXPECT_EQ(mw.tableRowCount(), 31);
  // Both documents enter the recent list, in the order they were opened.
  EXPECT_EQ(OpenRecentModule_200::FilePathName, (QStringList{first, second}));
}

TEST_F(StartupDocument, TheMainWindowNeverShowsItsDesignTitle) {
  auto network = std::make_unique<ClickDuringNetworkQuery>();
  ClickDuringNetworkQuery* query = network.get();
  // The platform now owns the network object; query is kept to read the title afterwards.
  platform::install(std::move(network));
  app->Event_Open();
  // The title seen at the click is already the full application name.
  EXPECT_EQ(query->titleWhenShown, app->AppFullName);
}

TEST_F(StartupDocument, ReadingThePreferencesCreatesThePaletteHiddenAndItsWidthBoundsTheLeft) {
  // A file that ends after the stored position: the rest keeps its defaults.
  writePrefs({"PrefsVersion", "5", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
              "Orientation", "1", "Old MW position", "10", "20"});
  app->Event_Open();
  const TTools* tools = existingTools();
  ASSERT_NE(tools, nullptr);
  EXPECT_FALSE(tools->isVisible());
  // The palette is 85 wide, MWLeft takes that width, and MWTop is 100 rather than the stored 20.
  EXPECT_EQ(tools->width(), 85);
  EXPECT_EQ(RovezBasic::MWLeft, 85);
  EXPECT_EQ(RovezBasic::MWTop, 100);
}

TEST_F(StartupDocument, WithoutAPreferencesFileThePaletteIsNotCreated) {
  app->Event_Open();
  // With no preferences file, no palette is created.
  EXPECT_EQ(existingTools(), nullptr);
  EXPECT_TRUE(QFile::exists(prefsPath()));  // the first file was written, not read
}
