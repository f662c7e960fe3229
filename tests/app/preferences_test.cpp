/*
 * Exercises ReadPreferences and WritePreferences against a preferences file in the velmarin()
 * folder. It covers the line layout, which lines each version reads, range limits, the recent-path
 * list, and failures to read or write. Each test starts from prepareApp, which repeats the
 * start-up: folder, file name, version 5, defaults, language and empty recents. The file() helper
 * builds a version-5 layout, and tests overwrite its lines by index, so its order is what those
 * indices rely on. Results are read from the application's globals, the menus, the graph window
 * and the record of shown messages.
 */
#include "app_fixture.h"

#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/SetLangage.h"
#include "ui/Tools.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <cerrno>

namespace {

class Preferences : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    prepareApp();
  }
  // What the start-up does before the file is read.
  void prepareApp() {
    // The folder must exist before any write; a write into a missing folder fails, as
    // AFailedWriteIsReported shows.
    QDir().mkpath(velmarin());
    app->PrefsFolder = velmarin();
    app->PreferencesFileName = QStringLiteral("MacPrefsOrdinata.txt");
    app->PrefFile = prefsPath();
    app->PrefVersion = 5;
    // Defaults are set before the language is applied and the recents are reset, so every test
    // begins from the same values that a file may then replace.
    setDefaults();
    RovezBasic::SetLangage();
    OpenRecentModule_200::InitRecents();
  }
  // These are the values expected to stand when a file lacks a line or cannot be read. For
  // example, MantissaSize 5 and paper 0xFFF3CB, which is written as 255, 243, 203.
  void setDefaults() {
    app->Longueur = 135.0;
    app->Unit = 0;
    app->Orientation = 1;
    RovezBasic::Langage = 0;
    AutoLangModule::Automatic = true;
    SparkleModule::CheckAtStart = false;
    app->AxisColor = 0xFF0000;
    app->BgkColor = 0xFFF3CB;
    app->StrokeColor = 0x000000;
    app->AxisThickness = 1;
    app->StrokeThickness = 2;
    app->MantissaSize = 5;
  }
  // A version-5 file with n recent paths and the given values.
  static QStringList file(const QString& version, const QStringList& recents,
                          const QString& follows = "0", const QString& langage = "1") {
    // Indices from 0: 1 version, 3 length, 5 units, 7 language, 11 top, 12 left, 14 recent count.
    // Then come the n paths, and after them at 15+n the default recent index. Next are
    // CheckAtStart's label and value, the following-system line, the style heading and nine colour
    // components from 20+n. The axis and curve pen widths sit at 29+n and 30+n, and the decimals
    // at 32+n.
    QStringList l = {"PrefsVersion", version, "Ref Length", "12.50000", "Units", "3",
                     "Langage", langage, "Orientation", "2", "Old MW position", "7", "9",
                     "NbrRecents", QString::number(recents.size())};
    l += recents;
    // The nine components give axis 0x010203, paper 0x040506 and curve 0x070809. 3 and 4 are the
    // pen widths. The file has 33 lines plus one per path.
    l += {"4", "CheckAtStart", "true", follows, "WGraph properties", "1", "2", "3", "4", "5",
          "6", "7", "8", "9", "3", "4", "MantissaSize", "8"};
    return l;
  }
  // An unopenable file reads as empty, so comparing against earlier bytes also catches a deleted
  // file.
  QByteArray prefsBytes() const {
    QFile f(prefsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace

TEST_F(Preferences, FirstStartWritesTheDefaultsLineByLine) {
  // No file exists yet, so reading leaves one holding the defaults.
  app->ReadPreferences();
  // The position is stored top then left, from the main window's y and x. The count 0 is followed
  // directly by -1, the default recent index. The 1 after "false" records that Automatic is on.
  const QStringList expected = {
      "PrefsVersion", "5", "Ref Length", "135.00000", "Units", "0", "Langage", "0",
      "Orientation", "1", "Old MW position", QString::number(MW().y()),
      QString::number(MW().x()), "NbrRecents", "0", "-1", "CheckAtStart", "false", "1",
      "WGraph properties", "255", "0", "0", "255", "243", "203", "0", "0", "0", "1", "2",
      "MantissaSize", "5"};
  EXPECT_EQ(readPrefs(), expected);
  EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(Preferences, AVersionFiveFileIsReadWhole) {
  writePrefs(file("5", {"/home/u/a/One.oRd", "/home/u/b/Two.oRd"}));
  const TWGraph& graph = WGraph();  // open already: it is handed the style read
  app->ReadPreferences();
  EXPECT_EQ(app->Longueur, 12.5);
  EXPECT_EQ(app->Unit, 3);
  // Language 1 is taken from the file because its following-system line is "0", which also turns
  // Automatic off.
  EXPECT_EQ(RovezBasic::Langage, 1);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_EQ(app->Orientation, 2);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 2);
  EXPECT_EQ(OpenRecentModule_200::FilePathName,
            (QStringList{"/home/u/a/One.oRd", "/home/u/b/Two.oRd"}));
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, 4);
  EXPECT_FALSE(SubMenu0()->isChecked());
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(app->AxisColor, 0x010203u);
  EXPECT_EQ(app->BgkColor, 0x040506u);
  EXPECT_EQ(app->StrokeColor, 0x070809u);
  EXPECT_EQ(app->AxisThickness, 3);
  EXPECT_EQ(app->StrokeThickness, 4);
  // The graph window, open before the read, gets the paper colour and pen width that were read.
  EXPECT_EQ(graph.BgkColor, 0x040506u);
  EXPECT_EQ(graph.StrokeThickness, 4);
  EXPECT_EQ(app->MantissaSize, 8);
  EXPECT_EQ(app->PrefVersion, 5);
  EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST_F(Preferences, WritingThenReadingGivesTheSameValues) {
  app->Longueur = 99.25;
  app->Unit = 2;
  app->Orientation = 2;
  RovezBasic::Langage = 2;
  AutoLangModule::Automatic = false;
  SparkleModule::CheckAtStart = true;
  OpenRecentModule_200::AddRecent(QStringLiteral("/d/x/A.oRd"));
  OpenRecentModule_200::AddRecent(QStringLiteral("/d/y/B.oRd"));
  app->AxisColor = 0x123456;
  app->BgkColor = 0xABCDEF;
  app->StrokeColor = 0x00FF00;
  app->AxisThickness = 5;
  app->StrokeThickness = 6;
  app->MantissaSize = 9;
  ASSERT_TRUE(app->WritePreferences());
  const QStringList written = readPrefs();
  // 33 fixed lines plus the two recent paths. The length is always written with five decimals.
  EXPECT_EQ(written.size(), 35);
  EXPECT_EQ(written[3], QStringLiteral("99.25000"));

  // The values in memory are reset, so every value checked below has to come from the file.
  setDefaults();
  OpenRecentModule_200::InitRecents();
  app->ReadPreferences();
  EXPECT_EQ(app->Longueur, 99.25);
  EXPECT_EQ(app->Unit, 2);
  EXPECT_EQ(app->Orientation, 2);
  EXPECT_EQ(RovezBasic::Langage, 2);
  EXPECT_FALSE(AutoLangModule::Automatic);
  EXPECT_TRUE(SparkleModule::CheckAtStart);
  EXPECT_EQ(OpenRecentModule_200::FilePathName, (QStringList{"/d/x/A.oRd", "/d/y/B.oRd"}));
  EXPECT_EQ(app->AxisColor, 0x123456u);
  EXPECT_EQ(app->BgkColor, 0xABCDEFu);
  EXPECT_EQ(app->StrokeColor, 0x00FF00u);
  EXPECT_EQ(app->AxisThickness, 5);
  EXPECT_EQ(app->StrokeThickness, 6);
  EXPECT_EQ(app->MantissaSize, 9);
  // Rewriting what was read gives the same file.
  ASSERT_TRUE(app->WritePreferences());
  // A second write of what was read must repeat the first file line for line.
  EXPECT_EQ(readPrefs(), written);
}

TEST_F(Preferences, OlderVersionsReadOnlyTheirLines) {
  struct Row {
    const char* version;
    bool automaticAfter;
    int langageAfter;
    Color paperAfter;
    int mantissaAfter;
  };
  // The file says French and "0" on the following line; the system says English ("0").
  const Row rows[] = {
      {"2", true, 1, 0xFFF3CB, 5},   // no following line: Automatic stays as it was
      {"3", false, 1, 0xFFF3CB, 5},  // following line read, style not
      {"4", false, 1, 0x040506, 5},  // style read, decimals not
      {"5", false, 1, 0x040506, 8},
      {"6", false, 1, 0x040506, 8},  // a newer version reads as 5
  };
  // Defaults are reset for each row, so a value left over from the previous version's read cannot
  // pass as one read now.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.version);
    setDefaults();
    writePrefs(file(r.version, {}));
    app->ReadPreferences();
    EXPECT_EQ(AutoLangModule::Automatic, r.automaticAfter);
    EXPECT_EQ(RovezBasic::Langage, r.langageAfter);
    EXPECT_EQ(app->BgkColor, r.paperAfter);
    EXPECT_EQ(app->MantissaSize, r.mantissaAfter);
    EXPECT_TRUE(SparkleModule::CheckAtStart);  // read for every version
  }
}

TEST_F(Preferences, TheFollowingLineCountsOnlyAsOne) {
  struct Row {
    const char* line;
    bool automatic;
    int langage;
  };
  fakes.language->value = QStringLiteral("2");  // the system speaks German
  // Only a line whose value is 1 turns Automatic on, and then the system's 2 replaces the file's
  // 1. "true", "2", "1.4" and an empty line all read as off.
  const Row rows[] = {{"1", true, 2}, {"1.0", true, 2}, {"0", false, 1},
                      {"true", false, 1}, {"", false, 1}, {"2", false, 1},
                      {"1.4", false, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    setDefaults();
    writePrefs(file("5", {}, QString::fromLatin1(r.line)));
    app->ReadPreferences();
    EXPECT_EQ(AutoLangModule::Automatic, r.automatic);
    EXPECT_EQ(RovezBasic::Langage, r.langage);
  }
}

TEST_F(Preferences, TwentyRecentPathsKeepTheNewestFifteen) {
  QStringList paths;
  for (int i = 0; i < 20; ++i) paths << QStringLiteral("/docs/f%1/Doc%1.oRd").arg(i);
  writePrefs(file("5", paths));
  app->ReadPreferences();
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 15);
  // Of paths 0 to 19, the last fifteen (5 to 19) are kept, oldest first.
  EXPECT_EQ(OpenRecentModule_200::FilePathName.first(), paths[5]);
  EXPECT_EQ(OpenRecentModule_200::FilePathName.last(), paths[19]);
  EXPECT_EQ(app->MantissaSize, 8);  // the lines after the paths are read in their place
  ASSERT_TRUE(app->WritePreferences());
  const QStringList lines = readPrefs();
  // The count is rewritten as 15, and the file shrinks to 33 + 15 lines.
  EXPECT_EQ(lines[14], QStringLiteral("15"));
  EXPECT_EQ(lines.size(), 33 + 15);
}

TEST_F(Preferences, AShortFileKeepsTheDefaultsOfWhatItLacks) {
  // Cut after the count of recent paths, which promises more than the file holds.
  writePrefs({"PrefsVersion", "5", "Ref Length", "1.5", "Units", "1", "Langage", "2",
              "Orientation", "2", "Old MW position", "0", "0", "NbrRecents", "1000000000",
              "/a/b/Only.oRd"});
  app->ReadPreferences();
  EXPECT_EQ(app->Longueur, 1.5);
  EXPECT_EQ(RovezBasic::Langage, 2);
  EXPECT_EQ(OpenRecentModule_200::FilePathName, QStringList{"/a/b/Only.oRd"});
  // The file ends before the default index line, so it stays -1. CheckAtStart, colours, widths and
  // decimals keep their defaults.
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, -1);
  EXPECT_FALSE(SparkleModule::CheckAtStart);
  EXPECT_EQ(app->BgkColor, 0xFFF3CBu);
  EXPECT_EQ(app->StrokeThickness, 2);
  EXPECT_EQ(app->MantissaSize, 5);
}

TEST_F(Preferences, NumbersAreReadWithValAndComponentsBroughtIntoRange) {
  QStringList l = file("5", {});
  l[3] = "135,5";        // a comma reads as the decimal point
  l[5] = "abc";          // no number: 0
  l[20] = "300";         // axis red beyond 255
  l[21] = "-4";          // axis green below 0
  writePrefs(l);
  app->ReadPreferences();
  EXPECT_EQ(app->Longueur, 135.5);
  // "abc" gives 0. Red 300 is capped at 0xFF, green -4 raised to 0x00, and blue 3 is read as is:
  // 0xFF0003.
  EXPECT_EQ(app->Unit, 0);
  EXPECT_EQ(app->AxisColor, 0xFF0003u);
}

// A folder at the file's path makes the read fail. One caution box titled "Warning !" appears, and
// the defaults stay in force.
TEST_F(Preferences, AnUnreadableFileIsReportedAndTheDefaultsStand) {
  QDir().mkpath(prefsPath());  // a folder in the file's place
  app->ReadPreferences();
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::Caution);
  EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Warning !"));
  EXPECT_EQ(app->MantissaSize, 5);
  // Nothing is written over it later in the run, and no failed write is reported.
  EXPECT_FALSE(app->WritePreferences());
  // After a failed read, WritePreferences returns false without creating the file or showing a
  // second message, and the folder stays in place.
  EXPECT_TRUE(fakes.savingFiles->created.isEmpty());
  EXPECT_TRUE(QFileInfo(prefsPath()).isDir());
  EXPECT_EQ(fakes.messages->shown.size(), 1u);
}

TEST_F(Preferences, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
  // Tests run as root: the reader is told to refuse the file as the system would.
  for (const int systemError : {EACCES, EIO}) {
    SCOPED_TRACE(systemError);
    // Each error code starts from a fresh application and an empty message record, so state left
    // by the previous round cannot affect this one.
    app = std::make_unique<TApp>();
    prepareApp();
    fakes.messages->shown.clear();
    writePrefs(file("5", {"/home/u/a/One.oRd"}));
    const QByteArray before = prefsBytes();
    // The reader answers this path with the given system error on opening.
    fakes.readingFiles->refused[prefsPath()] = systemError;
    app->ReadPreferences();
    ASSERT_EQ(fakes.messages->shown.size(), 1u);
    EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::Caution);
    EXPECT_EQ(fakes.messages->shown[0].title, QStringLiteral("Warning !"));
    // The message is the file name followed by ". Read error.", with no path.
    EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("MacPrefsOrdinata.txt. Read error."));
    EXPECT_EQ(app->Longueur, 135.0);  // the defaults serve the run
    EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
    EXPECT_FALSE(app->WritePreferences());
    EXPECT_TRUE(fakes.savingFiles->created.isEmpty());
    EXPECT_EQ(prefsBytes(), before);
    EXPECT_EQ(fakes.messages->shown.size(), 1u);
  }
}

// Follows a whole run after a refused read: start-up, a preferences change through the dialog, a
// save that adds a recent path, and the quit. None of these may write the file back or show
// another message.
TEST_F(Preferences, AFileThatCannotBeReadOutlivesTheStartThePreferencesCommandAndTheQuit) {
  writePrefs(file("5", {"/home/u/a/One.oRd", "/home/u/b/Two.oRd"}));
  const QByteArray before = prefsBytes();
  fakes.readingFiles->refused[prefsPath()] = EACCES;

  app->Event_Open();
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("MacPrefsOrdinata.txt. Read error."));
  EXPECT_EQ(app->MantissaSize, 5);

  // Queued on a zero timer so it runs while DoPrefs waits on the dialog. It picks 7 decimals,
  // confirms with Ok and closes the dialog.
  QTimer::singleShot(0, [] {
    PrefsDlg().MantissaSize = 7;
    PrefsDlg().Ok = true;
    PrefsDlg().hide();
  });
  app->DoPrefs();
  EXPECT_EQ(app->MantissaSize, 7);  // applied for this run

  QTemporaryDir docs;
  MW().EFFonction->setPlainText(QStringLiteral("x*x"));
  app->SaveBin(QDir(docs.path()).filePath(QStringLiteral("Saved.oRd")));
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 1);

  // False lets the close go ahead. One quit is requested, and the file keeps its earlier bytes.
  EXPECT_FALSE(app->Event_CancelClose());
  EXPECT_EQ(quitRequests, 1);
  EXPECT_EQ(prefsBytes(), before);
  EXPECT_FALSE(fakes.savingFiles->created.contains(prefsPath()));
  EXPECT_EQ(fakes.messages->shown.size(), 1u);
}

TEST_F(Preferences, ALanguageIndexOutsideTheThreeIsBroughtIntoRange) {
  struct Row {
    const char* line;
    int langage;
    const char* helpDocument;
  };
  // Indices above 2 come down to 2 (German) and those below 0 go up to 0 (English). The help file
  // name follows the index that results.
  const Row rows[] = {{"7", 2, "German"},          {"3", 2, "German"}, {"2147483647", 2, "German"},
                      {"-1", 0, "English"},        {"-9999", 0, "English"},
                      {"1", 1, "French"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line);
    setDefaults();
    writePrefs(file("5", {}, "0", QString::fromLatin1(r.line)));
    app->ReadPreferences();
    RovezBasic::SetLangage();  // as the start-up does after reading
    AutoLangModule::SetPrefsLangage();
    EXPECT_EQ(RovezBasic::Langage, r.langage);
    // The dialog's language list shows each index one entry further down.
    EXPECT_EQ(PrefsDlg().PPLangage->currentIndex(), r.langage + 1);
    EXPECT_EQ(RovezBasic::HelpFileName,
              QStringLiteral("MacHelpOrdinata%1.pdf").arg(QLatin1String(r.helpDocument)));
  }
}

TEST_F(Preferences, ACountLargerThanThePathsLeavesTheSettingsAfterThemInPlace) {
  QStringList l = file("5", {"/home/u/a/One.oRd", "/home/u/b/Two.oRd"});
  l[14] = "2147483647";
  writePrefs(l);
  app->ReadPreferences();
  EXPECT_EQ(OpenRecentModule_200::FilePathName,
            (QStringList{"/home/u/a/One.oRd", "/home/u/b/Two.oRd"}));
  // Only two paths were read, so the third submenu entry stays hidden.
  EXPECT_FALSE(SubMenu2()->isVisible());
  // The "4" after the paths is taken as the default index, not a third path, so the lines after it
  // keep their meaning.
  EXPECT_EQ(OpenRecentModule_200::IndexDefaultRecent, 4);
  EXPECT_EQ(app->AxisColor, 0x010203u);
  EXPECT_EQ(app->StrokeThickness, 4);
  EXPECT_EQ(app->MantissaSize, 8);
}

TEST_F(Preferences, AFailedWriteIsReportedLeavesNoFileAndReturnsFalse) {
  // The folder "missing" does not exist, so the write cannot create its file.
  app->PrefFile = QDir(velmarin()).filePath(QStringLiteral("missing/MacPrefsOrdinata.txt"));
  EXPECT_FALSE(app->WritePreferences());
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::Caution);
  // The text is the file name and a colon, then the system's reason. No partial file is left
  // behind.
  EXPECT_TRUE(fakes.messages->shown[0].text.startsWith(QStringLiteral("MacPrefsOrdinata.txt: ")));
  EXPECT_FALSE(QFile::exists(app->PrefFile));
}

TEST_F(Preferences, WithoutAPreferencesFolderNothingIsReadOrWritten) {
  // With no file path set, nothing is read or written and no message is shown.
  app->PrefFile.clear();
  app->ReadPreferences();
  EXPECT_FALSE(app->WritePreferences());
  EXPECT_TRUE(fakes.messages->shown.empty());
  EXPECT_EQ(app->MantissaSize, 5);
}

TEST_F(Preferences, ColoursTravelAsThreeLines) {
  QString text;
  QTextStream out(&text);
  app->WriteColor(out, 0xFFF3CB);
  out.flush();
  // Each colour byte goes on its own line, red first: 0xFFF3CB becomes 255, 243, 203, and reading
  // those three lines gives the colour back.
  EXPECT_EQ(text, QStringLiteral("255\n243\n203\n"));
  QTextStream in(&text);
  EXPECT_EQ(app->ReadColor(in), 0xFFF3CBu);
}

TEST_F(Preferences, TheRememberedWindowPositionHasItsLowerBounds) {
  struct Row {
    const char *top, *left;
    int topAfter, leftAfter;
  };
  const int palette = Tools().width();
  // A top below 100 is raised to 100. A left below the Tools palette's width is raised to that
  // width, so 85 becomes the larger of the two, and 640, 300 stays unchanged.
  const Row rows[] = {{"7", "20", 100, palette}, {"-4000", "-1", 100, palette},
                      {"100", "85", 100, std::max(85, palette)}, {"640", "300", 640, 300}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.top);
    QStringList l = file("5", {});
    l[11] = r.top;
    l[12] = r.left;
    writePrefs(l);
    app->ReadPreferences();
    EXPECT_EQ(RovezBasic::MWTop, r.topAfter);
    EXPECT_EQ(RovezBasic::MWLeft, r.leftAfter);
  }
  // Measuring the palette for the left bound does not show it.
  EXPECT_FALSE(Tools().isVisible());
}

TEST_F(Preferences, ManyRecentPathsFillTheSubmenuWithTheNewest) {
  QStringList paths;
  for (int i = 0; i < 20000; ++i) paths << QStringLiteral("/docs/f%1/Doc%1.oRd").arg(i);
  QStringList l = file("5", paths);
  // Counted from the end: -4 is the axis pen width, -3 the curve pen width, -8 the paper's blue.
  l[l.size() - 4] = "-5";          // axis pen width
  l[l.size() - 3] = "2147483647";  // curve pen width
  l[l.size() - 8] = "green";       // paper blue
  writePrefs(l);
  app->ReadPreferences();
  ASSERT_EQ(OpenRecentModule_200::NbrRecents, 15);
  EXPECT_EQ(OpenRecentModule_200::FilePathName.last(), paths.last());
  // Newest first, each entry shows the last folder and the file name: entry 0 is path 19999 and
  // entry 14 is path 19985.
  EXPECT_EQ(SubMenu0()->text(), QStringLiteral("f19999/Doc19999.oRd"));
  EXPECT_EQ(SubMenu14()->text(), QStringLiteral("f19985/Doc19985.oRd"));
  // Widths are held between 1 and 100: -5 becomes 1 and the largest Int32 becomes 100. The graph
  // window gets the limited width.
  EXPECT_EQ(app->AxisThickness, 1);
  EXPECT_EQ(app->StrokeThickness, 100);
  EXPECT_EQ(WGraph().AxisThickness, 1);
  // Red 4 and green 5 are read, and "green" is no number, so blue keeps the default's CB.
  EXPECT_EQ(app->BgkColor, 0x0405CBu);  // the paper's blue keeps the default's
}

// Unlike a refused file, an oversized file is reported but still rewritten. The length 12.5 and
// fifteen paths are read, and the new file has 33 + 15 lines.
TEST_F(Preferences, AnOversizedFileIsReadAsFarAsItMayGoAndRewritten) {
  QStringList paths;
  for (int i = 0; i < 100000; ++i) paths << QStringLiteral("/a/very/long/folder/name/Doc%1.oRd").arg(i);
  writePrefs(file("5", paths));
  app->ReadPreferences();
  EXPECT_EQ(app->Longueur, 12.5);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 15);
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("MacPrefsOrdinata.txt. Read error."));
  const QStringList rewritten = readPrefs();
  EXPECT_EQ(rewritten.size(), 33 + 15);
  EXPECT_EQ(rewritten[3], QStringLiteral("12.50000"));
}

TEST_F(Preferences, AFolderWithoutWritePermissionIsReportedAsSuch) {
  writePrefs(file("5", {}));
  const QByteArray before = [this] {
    QFile f(prefsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  // The writer fails at its open step with EACCES. The message names the folder, and the existing
  // file must keep its bytes.
  fakes.savingFiles->failAt = fakes::SavingFiles::Step::Open;
  fakes.savingFiles->systemError = EACCES;
  EXPECT_FALSE(app->WritePreferences());
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].text,
            QStringLiteral("MacPrefsOrdinata.txt: Access denied. Adjust your access right in "
                           "folder ") + velmarin());
  QFile f(prefsPath());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}
