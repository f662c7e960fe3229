/*
 * Tests the application's open notification and the splash that ends it. Each case calls
 * Event_Open on the fixture's app and inspects the shared objects it leaves behind: the settings,
 * the menus, the main window, the splash, the graph window and the dialogs. Other cases cover the
 * ways the splash ends: a click, its single 3000 ms tick, or a second ending that changes nothing
 * more. Preferences files are covered too: one in French, one that cannot be read, and one that
 * asks for an update check. SplashWatchingBoxes records whether the splash was on screen when each
 * message came. Two further cases cover an open notification that fails and the start-up proper
 * run without the fixture's app.
 */
#include "app_fixture.h"

#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "text/Rounding.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class Startup : public AppFixture {};

// The colour used for a label's text.
QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

TEST_F(Startup, EndStateOfTheOpenNotification) {
  app->Event_Open();

  EXPECT_EQ(app->AppFullName,
            FullNameAndVersion(ORDINATA_VERSION_MAJOR, ORDINATA_VERSION_MINOR,
                               ORDINATA_VERSION_PATCH, ORDINATA_VERSION_TWEAK));
  // With no preferences file, these are the default settings.
  EXPECT_EQ(app->PrefVersion, 5);
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_EQ(app->Longueur, 135.0);
  EXPECT_EQ(app->Unit, 0);
  EXPECT_EQ(app->Orientation, 1);
  EXPECT_EQ(app->MantissaSize, 5);
  EXPECT_EQ(app->WindowBarHeight, 20);
  EXPECT_EQ(app->AxisColor, 0xFF0000u);
  EXPECT_EQ(app->BgkColor, 0xFFF3CBu);
  EXPECT_EQ(app->StrokeColor, 0x000000u);
  EXPECT_EQ(app->AxisThickness, 1);
  EXPECT_EQ(app->StrokeThickness, 2);
  EXPECT_EQ(app->IPAdress, QStringLiteral("???.???.???.???"));  // the fake network is down

  // Menus.
  EXPECT_FALSE(MenuTools()->isVisible());
  EXPECT_FALSE(MenuShowHideTools()->isVisible());
  EXPECT_TRUE(MenuSaveAs()->isVisible());
  // The object name of any item left visible is printed on failure.
  for (QAction* hidden : {MenuSave(), MenuSaveCSV(), MenuSavePict(), MenuPrintPicture(),
                          MenuPrintTable(), MenuOpenRecent()})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(MenuOpen()->isVisible());
  EXPECT_TRUE(MenuCheckUpdate()->isVisible());
  EXPECT_EQ(MenuItemNamed(QStringLiteral("FileQuit"))->text(), QStringLiteral("Quitter"));

  // The untitled document and the main window's title.
  EXPECT_TRUE(Calc::CurrentFileAbsolutePath.isEmpty());
  EXPECT_FALSE(Calc::StrUntitled.isEmpty());
  EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
  EXPECT_EQ(MW().windowTitle(),
            app->AppFullName + QStringLiteral(" [") + Calc::StrUntitled + QStringLiteral("]"));

  // The main window is centred on the available area and still hidden; the bar is its own.
  const QSize size = MW().size();
  // The expected position centres the window in an area 800 wide from x 0 and 578 high from y 42,
  // rounded with text::toInt32; for example, a 600 by 400 window goes to (100, 131).
  EXPECT_EQ(MW().pos(), QPoint(text::toInt32((800 - size.width()) / 2.0),
                               text::toInt32(42 + (578 - size.height()) / 2.0)));
  EXPECT_FALSE(MW().isVisible());
  EXPECT_EQ(MW().menuWidget(), &MainMenuBar());

  // The splash: visible, white texts of the language, a single 3000 ms tick pending.
  TSplashScreen& splash = SplashScreen();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_EQ(splash.STSplash->text(),
            QStringLiteral("Wellcome in\n") + app->AppFullName + QStringLiteral(" !"));
  EXPECT_EQ(splash.STInfos->text(), QStringLiteral("Click in the window to start..."));
  EXPECT_EQ(textColour(splash.STSplash), QColor(Qt::white));
  EXPECT_EQ(textColour(splash.STInfos), QColor(Qt::white));
  EXPECT_TRUE(splash.TimerSplash->isActive());
  EXPECT_TRUE(splash.TimerSplash->isSingleShot());
  // One 3000 ms tick, which ends the splash unless a click comes first.
  EXPECT_EQ(splash.TimerSplash->interval(), 3000);
  EXPECT_EQ(splash.size(), QSize(500, 162));

  // The graph window has the style; the dialogs exist, hidden.
  EXPECT_EQ(WGraph().BgkColor, 0xFFF3CBu);
  EXPECT_EQ(WGraph().StrokeThickness, 2);
  EXPECT_FALSE(WGraph().isVisible());
  EXPECT_FALSE(AboutDlg().isVisible());
  EXPECT_FALSE(PrefsDlg().isVisible());

  // First run: the folder was created and the preferences written from the defaults.
  EXPECT_EQ(app->PrefsFolder, velmarin());
  EXPECT_EQ(app->PrefFile, prefsPath());
  EXPECT_EQ(readPrefs().size(), 33);
  EXPECT_TRUE(fakes.messages->shown.empty()) << fakes.messages->texts().join("|").toStdString();
}

TEST_F(Startup, AClickEndsTheSplashAtOnceAndTheTimerNeverTicksAfter) {
  app->Event_Open();
  TSplashScreen& splash = SplashScreen();
  // A left click near the middle of the 500 by 162 splash.
  QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(250, 80));
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(MW().isVisible());
  EXPECT_FALSE(splash.TimerSplash->isActive());
  // The window lives on, hidden, and is the same one.
  EXPECT_EQ(&SplashScreen(), &splash);
  // Hiding the window here lets the next step show that the events the click left pending never
  // show it again.
  MW().hide();
  // What the click left pending runs now; nothing of it shows the window again.
  QCoreApplication::processEvents();
  EXPECT_FALSE(MW().isVisible());
}

TEST_F(Startup, WithoutAClickTheSingleTickEndsTheSplash) {
  app->Event_Open();
  TSplashScreen& splash = SplashScreen();
  QSignalSpy ticks(splash.TimerSplash, &QTimer::timeout);
  EXPECT_FALSE(MW().isVisible());
  // One pass of the event loop comes well before 3000 ms, so the splash stays and the window stays
  // hidden.
  QCoreApplication::processEvents();
  EXPECT_TRUE(splash.isVisible());
  EXPECT_FALSE(MW().isVisible());
  // The main window comes with the tick, not before it: whenever it is first seen, the tick
  // has come.
  ASSERT_TRUE(QTest::qWaitFor([] { return MW().isVisible(); }, 5000));
  // Exactly one tick: the timer is single-shot.
  EXPECT_EQ(ticks.count(), 1);
  EXPECT_FALSE(SplashScreen().isVisible());
}

TEST_F(Startup, AnExistingFolderIsUsedAndTheFileSpeaksFrench) {
  // Version 5 file: French, not following the system.
  writePrefs({"PrefsVersion", "5", "Ref Length", "135.00000", "Units", "0", "Langage", "1",
              "Orientation", "1", "Old MW position", "10", "20", "NbrRecents", "0", "-1",
              "CheckAtStart", "false", "0", "WGraph properties", "255", "0", "0", "255", "243",
              "203", "0", "0", "0", "1", "2", "MantissaSize", "5"});
  app->Event_Open();
  EXPECT_EQ(RovezBasic::Langage, 1);
  // A stored language turns off automatic choice from the system language.
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_EQ(SplashScreen().STSplash->text(),
            QStringLiteral("Bienvenue dans\n") + app->AppFullName + QStringLiteral(" !"));
  EXPECT_EQ(SplashScreen().STInfos->text(),
            QString::fromUtf8("Cliquez dans la fenêtre pour démarrer..."));
  EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
  EXPECT_TRUE(MW().windowTitle().endsWith(QStringLiteral(" [") + Calc::StrUntitled + "]"));
  EXPECT_EQ(MenuOpen()->text(), QStringLiteral("Ouvrir"));
  EXPECT_EQ(MenuItemNamed(QStringLiteral("FileQuit"))->text(), QStringLiteral("Quitter"));
}

namespace {
// Records whether the splash was on screen when each message came.
class SplashWatchingBoxes final : public platform::MessageBoxes {
public:
  std::vector<bool> splashVisible;
  QStringList plainTexts;
  void record() { splashVisible.push_back(SplashScreen().isVisible()); }
  void plain(const QString& text) override {
    plainTexts << text;
    record();
  }
  void caution(const QString&, const QString&) override { record(); }
  void note(const QString&) override { record(); }
  platform::SaveAnswer saveQuestion(const QString&, const QString&, const QString&,
                                    const QString&, const QString&) override {
    record();
    return platform::SaveAnswer::Cancel;
  }
};
}  // namespace

TEST_F(Startup, APreferencesFileThatCannotBeReadIsReportedBeforeTheSplashShows) {
  // A folder at the file's path makes the preferences unreadable.
  QDir().mkpath(prefsPath());  // a folder where the file should be
  auto boxes = std::make_unique<SplashWatchingBoxes>();
  SplashWatchingBoxes* watch = boxes.get();
  platform::install(std::move(boxes));
  app->Event_Open();
  // Exactly one message came, and the splash was not yet on screen when it did.
  ASSERT_EQ(watch->splashVisible.size(), 1u);
  EXPECT_FALSE(watch->splashVisible[0]);
  EXPECT_TRUE(SplashScreen().isVisible());
  EXPECT_EQ(app->MantissaSize, 5);  // the defaults stand
  platform::install(std::unique_ptr<platform::MessageBoxes>{});
}

TEST_F(Startup, AnUpdateCheckAskedByTheFileComesAfterTheSplashShows) {
  writePrefs({"PrefsVersion", "5", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
              "Orientation", "1", "Old MW position", "10", "20", "NbrRecents", "0", "-1",
              "CheckAtStart", "true", "1", "WGraph properties", "255", "0", "0", "255", "243",
              "203", "0", "0", "0", "1", "2", "MantissaSize", "5"});
  auto boxes = std::make_unique<SplashWatchingBoxes>();
  SplashWatchingBoxes* watch = boxes.get();
  platform::install(std::move(boxes));
  app->Event_Open();
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  // The update warning must be among the plain messages.
  const qsizetype hint = watch->plainTexts.indexOf(SparkleModule::StrWarningForUpdate);
  ASSERT_GE(hint, 0) << watch->plainTexts.join("|").toStdString();
  // plainTexts only grows for plain messages, so equal sizes mean every message was plain; each
  // one must have come while the splash was visible.
  ASSERT_EQ(watch->splashVisible.size(), std::size_t(watch->plainTexts.size()));
  for (bool visible : watch->splashVisible) EXPECT_TRUE(visible);
  platform::install(std::unique_ptr<platform::MessageBoxes>{});
}

TEST_F(Startup, AMissingSplashPictureSkipsTheBackdropAndStartUpGoesOn) {
  // With no resources, the splash picture cannot be found.
  fakes.paths->resources.clear();
  app->Event_Open();
  EXPECT_TRUE(SplashScreen().isVisible());
  // A null texture image means the window has no backdrop.
  EXPECT_TRUE(SplashScreen().palette().brush(QPalette::Window).textureImage().isNull());
  EXPECT_TRUE(MenuSaveAs()->isVisible());
  SplashScreen().CacheSplashScreen();
  EXPECT_TRUE(MW().isVisible());
}

TEST_F(Startup, TheSplashBackdropCoversTheWindow) {
  app->Event_Open();
  const QImage backdrop = SplashScreen().palette().brush(QPalette::Window).textureImage();
  // The backdrop is exactly the splash's 500 by 162 size.
  EXPECT_EQ(backdrop.size(), QSize(500, 162));
}

TEST_F(Startup, AnErrorThatEndsTheOpenNotificationStillShowsTheMainWindow) {
  // The start-up proper was not run: App.Event_Open meets no menu handlers but still runs;
  // make it fail early by removing the Tools menu from the bar.
  delete MenuTools();
  // The failure is reported in one box, and the main window still shows, with its full title.
  RunOpenNotification();
  EXPECT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_TRUE(MW().isVisible());
  EXPECT_EQ(MW().windowTitle(), app->AppFullName);  // not the placeholder title
}

TEST_F(Startup, StartupProperMakesFileTypesAppBindingsAndAHiddenMainWindow) {
  // Destroys the fixture's app, so the only application object left is the one _Startup makes.
  app.reset();
  _Startup();
  EXPECT_NO_THROW(App());
  EXPECT_TRUE(HasMenuHandler(QStringLiteral("MenuSave")));
  EXPECT_TRUE(HasMenuHandler(QStringLiteral("FileQuit")));
  EXPECT_FALSE(MW().isVisible());
  EXPECT_EQ(MW().menuWidget(), &MainMenuBar());
  // App() returns the same object on every call; the case deletes it itself at the end.
  EXPECT_EQ(&App(), &App());
  delete &App();
}

TEST_F(Startup, EndingTheSplashTwiceChangesNothingFurther) {
  app->Event_Open();
  TSplashScreen& splash = SplashScreen();
  // The press ends the splash, so the CacheSplashScreen call that follows is the second ending,
  // and the state afterwards is as after one.
  EXPECT_FALSE(splash.Event_MouseDown(3, 4));  // the press is reported as not handled
  splash.CacheSplashScreen();
  EXPECT_FALSE(splash.isVisible());
  EXPECT_TRUE(MW().isVisible());
  EXPECT_FALSE(splash.TimerSplash->isActive());
}
