/*
 * Drives the application's document commands end to end on a fake platform. The fake records
 * message boxes, file dialogs and file reads and writes, and can be told how to answer or where to
 * fail. Before each test the fixture rebuilds program state, menus, language strings and the
 * recent list, points preferences at a temporary folder, and starts from an unchanged untitled
 * document holding x*x. Tests cover the save question, Save, Save As and Open, reopening from the
 * recent list, CSV and JPEG export, printing without a printer, and the ways a read or write can
 * fail. Each failure must show its message and leave the document, its name, the recent list and
 * the preferences file as they were.
 */
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/QuitRequest.h"
#include "app/WindowWiring.h"
#include "calc/Calc.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "document/DocumentCodec.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QDir>
#include <QtEndian>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

using platform::SaveAnswer;

namespace {

// Members are built in declaration order, so the fake platform exists before TApp is constructed.
struct Documents : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  QTemporaryDir dir;
  void SetUp() override {
    // Starts from reset program state so nothing from an earlier test leaks into the menus,
    // strings or recent list built next.
    support::ResetProgramState();
    _InitFileTypes();
    MainMenuBar();
    // Preferences go into the temporary folder, so tests that write them never touch a real
    // preferences file, and the folder's removal cleans them up.
    app.PrefsFolder = dir.path();
    app.PrefFile = dir.filePath("prefs.txt");
    app.AxisThickness = 1;
    app.StrokeThickness = 1;
    RovezBasic::SetLangage();
    OpenRecentModule_200::InitRecents();
    Calc::CurrentFileName = Calc::StrUntitled;
    MW().EFFonction->setPlainText(QStringLiteral("x*x"));
    // Cleared after the text is set so each test starts from an unchanged document, whatever the
    // text edit did.
    app.SomeThingHasChanged = false;
    // Setup may show messages; clearing them lets each test compare the exact list shown.
    fake.messages->shown.clear();
  }
  void TearDown() override { support::ResetProgramState(); }
  QStringList shownTexts() const { return fake.messages->texts(); }
};

}  // namespace

// With nothing changed, no question appears and the answer is to go on.
TEST_F(Documents, SaveIfChangedAsksOnlyWhenChanged) {
  EXPECT_TRUE(app.SaveIfChanged());
  EXPECT_TRUE(fake.messages->shown.empty());
}

TEST_F(Documents, SaveIfChangedAnswers) {
  struct Case {
    SaveAnswer answer;
    bool result;
    bool changedAfter;
  };
  // Save on an untitled document whose Save As is cancelled wrote nothing: it acts as Cancel.
  const Case cases[] = {{SaveAnswer::Cancel, false, true},
                        {SaveAnswer::DontSave, true, false},
                        {SaveAnswer::Save, false, true}};
  // Each answer shows one save question with the same texts and buttons; only Don't Save both goes
  // on and marks the document unchanged. No file is queued for the dialog, so Save here ends in a
  // cancelled Save As.
  for (const Case& c : cases) {
    app.SomeThingHasChanged = true;
    fake.messages->shown.clear();
    fake.messages->saveAnswers = {c.answer};
    EXPECT_EQ(app.SaveIfChanged(), c.result) << int(c.answer);
    EXPECT_EQ(app.SomeThingHasChanged, c.changedAfter) << int(c.answer);
    ASSERT_EQ(fake.messages->shown.size(), 1u);
    const fakes::ShownBox& q = fake.messages->shown[0];
    EXPECT_EQ(q.kind, fakes::ShownBox::SaveQuestion);
    EXPECT_EQ(q.text, QStringLiteral("Do you want to save your changes ?"));
    EXPECT_EQ(q.explanation, QStringLiteral("If you don't save, your changes will be lost."));
    EXPECT_EQ(q.buttons, QStringList({"Save", "Don\u2019t Save", "Cancel"}));
  }
}

// With a file queued for the Save As dialog, Save writes it and clears the changed flag. The
// dialog is asked for a save, with the untitled name plus the document extension as the suggested
// name.
TEST_F(Documents, SaveAnsweredWithAChosenFileWritesItAndGoesOn) {
  app.SomeThingHasChanged = true;
  fake.messages->saveAnswers = {SaveAnswer::Save};
  fake.fileDialogs->answers = {dir.filePath("sine.oRd")};
  EXPECT_TRUE(app.SaveIfChanged());
  EXPECT_FALSE(app.SomeThingHasChanged);
  EXPECT_TRUE(QFile::exists(dir.filePath("sine.oRd")));
  ASSERT_EQ(fake.fileDialogs->requests.size(), 1u);
  const fakes::DialogRequest& r = fake.fileDialogs->requests[0];
  EXPECT_TRUE(r.save);
  EXPECT_EQ(r.prompt, QStringLiteral("Choose where to save of your data"));
  EXPECT_EQ(r.title, QStringLiteral("Saving"));
  EXPECT_EQ(r.suggestedName, QStringLiteral("Untitled.oRd"));
  EXPECT_EQ(r.extension, QStringLiteral(".oRd"));
}

// SaveBin records the file's name and path and adds it to the recent list; the points field at
// offset 8 holds the 321 set in the edit field.
TEST_F(Documents, SaveAndReopenRestoreTheDocument) {
  TMW& mw = MW();
  const QString path = dir.filePath("graph.oRd");
  mw.EFFonction->setPlainText(QStringLiteral("sin(x) ' é"));
  mw.CombiEditNumStd1->SetValue(std::int32_t(321));
  mw.CEditNumXmin->SetValue(-2.5);
  mw.CEditNumXmax->SetValue(4.0);
  app.StrokeColor = 0x336699;
  app.AxisThickness = 3;
  app.SomeThingHasChanged = true;

  app.SaveBin(path);
  EXPECT_FALSE(app.SomeThingHasChanged);
  EXPECT_EQ(Calc::CurrentFileName, QStringLiteral("graph.oRd"));
  EXPECT_EQ(Calc::CurrentFileAbsolutePath, path);
  ASSERT_EQ(OpenRecentModule_200::NbrRecents, 1);
  EXPECT_EQ(OpenRecentModule_200::FilePathName.last(), path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.left(8), QByteArray::fromHex("A191AF1803000000"));
  EXPECT_EQ(qFromLittleEndian<qint32>(bytes.constData() + 8), 321);

  // Change everything, then read the file back.
  mw.EFFonction->setPlainText(QStringLiteral("x"));
  mw.CombiEditNumStd1->SetValue(std::int32_t(100));
  mw.CEditNumXmin->SetValue(-5.0);
  app.StrokeColor = 0;
  app.AxisThickness = 1;
  // PushGraphStyle copies the changed style into the graph, so the later checks prove ReadBin put
  // back the document's style, not a stale one.
  PushGraphStyle(app);
  mw.STFunctionInv_MouseDown(0, 0);  // inverse mode, which the read leaves
  Calc::CurrentFileName = QStringLiteral("other");

  // ReadBin restores text, interval and style, and pushes the style to the graph. It also leaves
  // inverse mode, takes the file's name back and marks the document unchanged.
  app.ReadBin(path);
  EXPECT_EQ(mw.EFFonction->toPlainText(), QStringLiteral("sin(x) ' é"));
  EXPECT_EQ(mw.CombiEditNumStd1->GetValue(), 321.0);
  EXPECT_EQ(mw.CEditNumXmin->GetValue(), -2.5);
  EXPECT_EQ(mw.CEditNumXmax->GetValue(), 4.0);
  EXPECT_EQ(app.StrokeColor, 0x336699u);
  EXPECT_EQ(app.AxisThickness, 3);
  EXPECT_EQ(WGraph().StrokeColor, 0x336699u);  // the graph draws in the document's style
  EXPECT_EQ(WGraph().AxisThickness, 3);
  EXPECT_FALSE(WGraph().inverse());
  EXPECT_EQ(Calc::CurrentFileName, QStringLiteral("graph.oRd"));
  EXPECT_FALSE(app.SomeThingHasChanged);
  EXPECT_TRUE(OpenRecentModule_200::Swapped);
}

// Each kind of bad file shows exactly one message and leaves the text, the changed flag, the empty
// recent list and the untitled name as they were. Only a newer version gets its own message, built
// around the version number read.
TEST_F(Documents, ARefusedFileChangesNothing) {
  struct Case {
    QByteArray bytes;
    QString message;
  };
  QByteArray tooNew = document::EncodeDocument({});
  qToLittleEndian<qint32>(4, tooNew.data() + 4);
  QByteArray truncated = document::EncodeDocument({});
  truncated.chop(3);
  // A count of 2 followed by 0xC3 and '(' is a cut two-byte sequence, which the UTF-8 check
  // refuses.
  QByteArray badUtf8 = document::EncodeDocument({});
  qToLittleEndian<qint32>(2, badUtf8.data() + 109);
  badUtf8 += "\xC3(";
  QByteArray nanWindow = document::EncodeDocument({});
  std::memset(nanWindow.data() + 33, 0xFF, 8);  // a NaN
  // The count field gets the largest Int32, far past the end of the file.
  QByteArray hugeCount = document::EncodeDocument({});
  qToLittleEndian<qint32>(0x7FFFFFFF, hugeCount.data() + 109);
  // A valid record followed by kMaxDocumentBytes more bytes is over the size limit.
  const QByteArray oversized = document::EncodeDocument({}) +
                               QByteArray(document::kMaxDocumentBytes, 'a');
  const Case cases[] = {
      {QByteArray("plain text, not a document"), Calc::StrNotOrdinata},
      {truncated, Calc::StrNotOrdinata},
      {badUtf8, Calc::StrNotOrdinata},
      {nanWindow, Calc::StrNotOrdinata},
      {hugeCount, Calc::StrNotOrdinata},
      {oversized, Calc::StrNotOrdinata},
      {tooNew, Calc::StrTooNewDataVersion1 + QStringLiteral("4") + Calc::StrTooNewDataVersion2},
  };
  for (const Case& c : cases) {
    const QString path = dir.filePath("bad.oRd");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.bytes);
    f.close();
    MW().EFFonction->setPlainText(QStringLiteral("x*x"));
    app.SomeThingHasChanged = true;
    fake.messages->shown.clear();
    app.ReadBin(path);
    EXPECT_EQ(shownTexts(), QStringList({c.message}));
    EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*x"));
    EXPECT_TRUE(app.SomeThingHasChanged);
    EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
    EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
  }
  // Checks the English text the language setup gave the refusal message.
  EXPECT_EQ(Calc::StrNotOrdinata, QStringLiteral("This file is not a Ordinata"));
}

// Saving into a folder that does not exist names the file in the message and leaves the name,
// recent list and changed flag alone.
TEST_F(Documents, AFailedSaveSaysSoAndKeepsTheDocumentChanged) {
  app.SomeThingHasChanged = true;
  app.SaveBin(dir.filePath("missing-folder/graph.oRd"));
  EXPECT_TRUE(app.SomeThingHasChanged);
  EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  EXPECT_TRUE(shownTexts().contains(QStringLiteral("graph.oRd: Destination does not exist")));
}

// A file that cannot be found is reported with its name and removed from the recent list.
TEST_F(Documents, AVanishedDocumentIsDroppedFromTheRecentList) {
  const QString path = dir.filePath("gone.oRd");
  OpenRecentModule_200::AddRecent(path);
  app.ReadThisFile(path);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  EXPECT_TRUE(shownTexts().contains(QStringLiteral("File not found (gone.oRd).")));
}

// After the two saves the list is {a, b} with b newest, and menu slot 0 shows the newest, so slot
// 1 is a.
TEST_F(Documents, ARecentEntryOpensItsDocumentAndIsMarked) {
  const QString a = dir.filePath("a.oRd"), b = dir.filePath("b.oRd");
  MW().EFFonction->setPlainText(QStringLiteral("x+1"));
  app.SaveBin(a);
  MW().EFFonction->setPlainText(QStringLiteral("x+2"));
  app.SaveBin(b);
  // Slot 1 shows a.oRd; opening it exchanges it into the newest place.
  OpenRecentModule_200::DoMenuRecents(1);
  EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x+1"));
  EXPECT_EQ(OpenRecentModule_200::FilePathName, QStringList({b, a}));
  // The check mark follows the opened document to slot 0, the newest place.
  EXPECT_TRUE(SubMenu0()->isChecked());
  EXPECT_FALSE(SubMenu1()->isChecked());
}

// A missing folder for the table export gives a caution message naming only the file.
TEST_F(Documents, TheTableExportReportsAFolderThatDoesNotExist) {
  app.SaveTable(dir.filePath("nowhere/table.csv"));
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Caution);
  EXPECT_EQ(fake.messages->shown[0].text, QStringLiteral("table.csv: Destination does not exist"));
}

// The CSV starts with a heading of x and the function text, separated by a semicolon. Exporting is
// not saving, so the changed flag and the recent list stay as they were.
TEST_F(Documents, TheTableExportWritesTheHeadingAndChangesNoDocumentState) {
  app.SomeThingHasChanged = true;
  const QString path = dir.filePath("t.csv");
  app.SaveTable(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("x;x*x\n"));
  EXPECT_TRUE(app.SomeThingHasChanged);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
}

// Without a printer the page stays at 783 by 559 pixels at 72 per inch, and PrinterSetUp puts
// orientation back to 2 rather than keeping the 1 set before it.
TEST_F(Documents, WithoutPrinterTheStartUpKeepsThePageUsedWithoutOne) {
  app.Orientation = 2;
  app.DefaultPrinter();
  EXPECT_FALSE(app.PrinterExist);
  EXPECT_EQ(app.PrintableHeightInPixels, 559);
  EXPECT_EQ(app.PrintableWidthInPixels, 783);
  EXPECT_EQ(app.HorizontalResolution, 72);
  app.Orientation = 1;
  app.PrinterSetUp();
  EXPECT_FALSE(app.PrinterExist);
  EXPECT_EQ(app.Orientation, 2);
  EXPECT_EQ(app.PrintableHeightInPixels, 559);
  // The print commands print nothing without a printer.
  app.DoPrintImage();
  app.DoPrintTable();
  EXPECT_TRUE(fake.messages->shown.empty());
}

// A cancelled Save As writes nothing, shows nothing and adds no recent entry.
TEST_F(Documents, CancelledDialogsAndUnresolvablePathsDoNothing) {
  app.SaveAsBin();  // the fake dialog answers Cancel
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  EXPECT_TRUE(fake.messages->shown.empty());

}

// A document with a path is saved in place without a dialog; the missing folder is reported and no
// file is created.
TEST_F(Documents, SavingIntoAFolderThatHasGoneSaysSoAndKeepsTheWork) {
  Calc::CurrentFileAbsolutePath = dir.filePath("vanished-folder/x.oRd");
  Calc::CurrentFileName = QStringLiteral("x.oRd");
  app.SomeThingHasChanged = true;
  app.DoSave();
  EXPECT_EQ(shownTexts(), QStringList{"x.oRd: Destination does not exist"});
  EXPECT_TRUE(app.SomeThingHasChanged);
  EXPECT_TRUE(fake.fileDialogs->requests.empty());
  EXPECT_FALSE(QFile::exists(dir.filePath("vanished-folder/x.oRd")));

  // The quit question's Save then tells why the program stays open.
  int quits = 0;
  // The handler counts quit requests. It is removed afterwards because it captures the local
  // counter by reference, which later tests must not reach.
  SetQuitRequestHandler([&quits] { ++quits; });
  fake.messages->shown.clear();
  fake.messages->saveAnswers = {SaveAnswer::Save};
  // The save fails, so no quit is requested and the document stays changed, with the failure among
  // the messages.
  EXPECT_TRUE(app.DoClose());
  SetQuitRequestHandler({});
  EXPECT_EQ(quits, 0);
  EXPECT_TRUE(app.SomeThingHasChanged);
  EXPECT_TRUE(shownTexts().contains(QStringLiteral("x.oRd: Destination does not exist")));
}

// The fake saver fails at the flush with a full-disk error for each kind of write: document,
// table, picture and preferences. Each must leave the old file's bytes untouched and show one
// caution with the file name and the reported code. The changed flag and the recent list must not
// change.
TEST_F(Documents, AWriteFailingAtTheFlushKeepsEachOldFileWhole) {
  struct Row {
    const char* name;
    std::function<void(const QString&)> write;
  };
  const Row rows[] = {
      {"doc.oRd",
       [this](const QString& path) {
         Calc::CurrentFileAbsolutePath = path;
         Calc::CurrentFileName = QStringLiteral("doc.oRd");
         app.DoSave();
       }},
      {"table.csv", [this](const QString& path) { app.SaveTable(path); }},
      {"Graph.jpg", [this](const QString& path) { app.SavePicture(path); }},
      {"prefs.txt", [this](const QString&) { EXPECT_FALSE(app.WritePreferences()); }},
  };
  fake.savingFiles->failAt = fakes::SavingFiles::Step::Flush;
  fake.savingFiles->systemError = ENOSPC;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const QString path = dir.filePath(r.name);
    // Each file first holds distinct old bytes, so any partial write would show in the comparison.
    const QByteArray old = QByteArray("the old ") + r.name;
    {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(old);
    }
    app.SomeThingHasChanged = true;
    fake.messages->shown.clear();
    r.write(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    EXPECT_EQ(shownTexts(), QStringList{QString::fromLatin1(r.name) + ": Unknown error I/O  (-34)."});
    EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Caution);
    EXPECT_TRUE(app.SomeThingHasChanged);
    EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  }
  // The fake saver recorded one created file per row, so each of the four writes went through it.
  EXPECT_EQ(fake.savingFiles->created.size(), 4);
}

// Save, change the state, reopen and save under a new name: the two files must match byte for
// byte. A save in place over the second file must then give the same bytes again.
TEST_F(Documents, ASavedDocumentReopensAndSavesToTheSameBytes) {
  TMW& mw = MW();
  mw.EFFonction->setPlainText(QStringLiteral("Sin(x) * 2 ' é"));
  mw.CombiEditNumStd1->SetValue(std::int32_t(400));
  mw.CEditNumXmin->SetValue(-2.0);
  mw.CEditNumXmax->SetValue(2.0);
  app.StrokeColor = 0x224466;
  const QString first = dir.filePath("first.oRd"), second = dir.filePath("second.oRd");
  app.SomeThingHasChanged = true;
  fake.fileDialogs->answers = {first};
  app.DoSave();  // untitled: through Save As
  ASSERT_FALSE(app.SomeThingHasChanged);

  // Another document in between, then the saved one again.
  mw.EFFonction->setPlainText(QStringLiteral("x"));
  mw.CombiEditNumStd1->SetValue(std::int32_t(10));
  app.StrokeColor = 0;
  app.ReadBin(first);
  app.SaveBin(second);
  QFile a(first), b(second);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  const QByteArray bytes = a.readAll();
  EXPECT_EQ(b.readAll(), bytes);
  // The é takes two UTF-8 bytes, so the text is 15 bytes and the file 113 + 15 = 128.
  EXPECT_EQ(bytes.size(), 113 + QByteArray("Sin(x) * 2 ' \xC3\xA9").size());

  // Saved again in place over itself: the same bytes.
  app.SomeThingHasChanged = true;
  // The current file is now the second one, from the SaveBin just before, so DoSave writes over it
  // with no dialog.
  app.DoSave();
  EXPECT_FALSE(app.SomeThingHasChanged);
  QFile again(second);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  EXPECT_EQ(again.readAll(), bytes);
  EXPECT_TRUE(fake.messages->shown.empty());
}

// Cancel at the save question stops Open before any dialog, keeping x*4. Don't Save goes on to an
// open dialog for the document extension and reads the file.
TEST_F(Documents, OpenAsksFirstAndReadsTheChosenFile) {
  const QString path = dir.filePath("open-me.oRd");
  MW().EFFonction->setPlainText(QStringLiteral("x*3"));
  app.SaveBin(path);
  MW().EFFonction->setPlainText(QStringLiteral("x*4"));
  app.SomeThingHasChanged = true;
  fake.messages->shown.clear();

  fake.messages->saveAnswers = {SaveAnswer::Cancel};
  fake.fileDialogs->answers = {path};
  app.OpenBin();
  EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*4"));
  EXPECT_TRUE(fake.fileDialogs->requests.empty());  // Cancel stops before the dialog

  fake.messages->saveAnswers = {SaveAnswer::DontSave};
  app.OpenBin();
  EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*3"));
  EXPECT_FALSE(app.SomeThingHasChanged);
  const fakes::DialogRequest& open = fake.fileDialogs->requests.back();
  EXPECT_FALSE(open.save);
  EXPECT_EQ(open.extension, QStringLiteral(".oRd"));
}

// A JPEG starts with the bytes FF D8; a picture export does not count as saving the document.
TEST_F(Documents, ThePictureExportWritesAJpeg) {
  const QString path = dir.filePath("Graph.jpg");
  app.SomeThingHasChanged = true;
  app.SavePicture(path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fake.messages->texts().join("|").toStdString();
  EXPECT_TRUE(f.read(2) == QByteArray("\xFF\xD8"));
  EXPECT_TRUE(app.SomeThingHasChanged);

  // A missing folder is reported in the last message shown.
  app.SavePicture(dir.filePath("no-folder/Graph.jpg"));
  EXPECT_EQ(shownTexts().last(), QStringLiteral("Graph.jpg: Destination does not exist"));
}

// Both export dialogs suggest the document's name with its extension replaced.
TEST_F(Documents, ExportDialogsSuggestNamesFromTheDocument) {
  Calc::CurrentFileName = QStringLiteral("Sine.oRd");
  app.SaveAsCSV();
  app.SaveAsPicture();
  ASSERT_EQ(fake.fileDialogs->requests.size(), 2u);
  EXPECT_EQ(fake.fileDialogs->requests[0].suggestedName, QStringLiteral("Sine.csv"));
  EXPECT_EQ(fake.fileDialogs->requests[0].extension, QStringLiteral(".csv"));
  EXPECT_EQ(fake.fileDialogs->requests[1].suggestedName, QStringLiteral("Sine.jpg"));
  EXPECT_EQ(fake.fileDialogs->requests[1].extension, QStringLiteral(".jpg"));
}

// Each case saves a value the reader would refuse and reopens the file. The reopened text and the
// absence of the refusal message show that the writer clamped the value.
TEST_F(Documents, ASavedDocumentAlwaysOpensAgain) {
  // Values the reader would refuse (a typed "1e999", pen widths of an edited preferences
  // file, a window that overflowed) are written within its limits.
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"infinite interval end", [inf] { MW().CEditNumXmin->SetValue(-inf); }},
      {"curve pen width 0", [this] { app.StrokeThickness = 0; }},
      {"axis pen width 250", [this] { app.AxisThickness = 250; }},
      {"margin 5000", [] { Calc::AutoMarginValue = 5000; }},
      {"NaN window", [] {
         Calc::AutoMargin = false;
         Calc::Ymin = std::numeric_limits<double>::quiet_NaN();
       }},
  };
  const QString path = dir.filePath("kept.oRd");
  for (const Case& c : cases) {
    MW().EFFonction->setPlainText(QStringLiteral("x*x*x"));
    c.set();
    app.SaveBin(path);
    MW().EFFonction->setPlainText(QStringLiteral("other"));
    fake.messages->shown.clear();
    app.ReadBin(path);
    EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*x*x")) << c.what;
    EXPECT_FALSE(shownTexts().contains(Calc::StrNotOrdinata)) << c.what;
    EXPECT_FALSE(app.SomeThingHasChanged) << c.what;
    // Back to defaults so the next case changes only its own value.
    MW().CEditNumXmin->SetValue(-5.0);
    app.StrokeThickness = 1;
    app.AxisThickness = 1;
    Calc::AutoMarginValue = 5;
    Calc::AutoMargin = true;
  }
}

TEST_F(Documents, ADocumentTooLargeToOpenAgainIsNotSaved) {
  // Comment lines of three-byte characters: past the file limit, and quick to lay out.
  const QString line = QStringLiteral("' ") + QString(60, QChar(0x20AC)) + QLatin1Char('\n');
  const qsizetype lineBytes = line.toUtf8().size();
  // Each line is 2 + 60 × 3 + 1 = 183 bytes, repeated once more than fits in kMaxDocumentBytes, so
  // the text alone is over the limit. The save is refused before any file is written.
  MW().EFFonction->setPlainText(line.repeated(document::kMaxDocumentBytes / lineBytes + 1));
  app.SomeThingHasChanged = true;
  const QString path = dir.filePath("huge.oRd");
  app.SaveBin(path);
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(app.SomeThingHasChanged);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  EXPECT_TRUE(shownTexts().contains(QStringLiteral("Write error.(huge.oRd)")));
}

// The folder and the FIFO each give their own message, and the preferences file is never created
// because nothing was opened.
TEST_F(Documents, AFolderOrPipeNamedLikeADocumentIsReportedAndChangesNothing) {
  // Neither can be read as a file: the file error of its code, nothing read, nothing changed,
  // and a pipe with no writer must not hang the program.
  const QString folder = dir.filePath("folder.oRd");
  ASSERT_TRUE(QDir().mkdir(folder));
  const QString pipe = dir.filePath("pipe.oRd");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const struct {
    QString path, message;
  } cases[] = {{folder, QStringLiteral("folder.oRd: Invalid name")},
               {pipe, QStringLiteral("pipe.oRd: Unknown error I/O  (-36).")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    MW().EFFonction->setPlainText(QStringLiteral("x*x"));
    app.SomeThingHasChanged = false;  // no question: the file itself is tried
    fake.messages->shown.clear();
    app.ReadThisFile(c.path);
    EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*x"));
    EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
    EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
    EXPECT_EQ(shownTexts(), QStringList{c.message});
    EXPECT_FALSE(QFile::exists(app.PrefFile));
  }
}

// The file is saved, but its path is kept out of the recent list, so it never becomes a line of
// the line-based preferences file; that file records zero recents.
TEST_F(Documents, APathWithALineBreakNeverReachesThePreferencesFile) {
  const QString path = dir.filePath(QStringLiteral("two\nlines.oRd"));
  app.SaveBin(path);
  ASSERT_TRUE(QFile::exists(path));
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
  QFile prefs(app.PrefFile);
  ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
  const QByteArray text = prefs.readAll();
  EXPECT_FALSE(text.contains("lines.oRd"));
  EXPECT_TRUE(text.contains("NbrRecents\n0\n"));
  // Opened again, it still stays out.
  app.ReadBin(path);
  EXPECT_EQ(OpenRecentModule_200::NbrRecents, 0);
}

// The fake reader refuses the saved file with a given system error. Each of four ways of opening
// must ask the save question, ask the reader once for that path, and show the matching caution.
// Text, name, path, recent list and preferences must stay as they were.
TEST_F(Documents, ADocumentThatCannotBeReadIsReportedOnEveryRoad) {
  const QString path = dir.filePath("secret.oRd");
  MW().EFFonction->setPlainText(QStringLiteral("x+1"));
  app.SaveBin(path);
  ASSERT_TRUE(QFile::exists(path));
  const auto prefsBytes = [this] {
    QFile f(app.PrefFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray prefsBefore = prefsBytes();
  ASSERT_FALSE(prefsBefore.isEmpty());

  // Tests run as root: the reader is told to refuse the file as the system would.
  const struct {
    const char* name;
    std::function<void()> open;
  } roads[] = {
      {"command line", [&] { app.Event_OpenDocument(path); }},
      {"Open", [&] {
         fake.fileDialogs->answers = {path};
         app.OpenBin();
       }},
      {"drop", [&] { MW().Event_DropObject(path); }},
      {"recent list", [] { OpenRecentModule_200::DoMenuRecents(0); }},
  };
  const struct {
    int systemError;
    QString message;
  } faults[] = {
      {EACCES, QStringLiteral("secret.oRd: Access denied. Adjust your access right in folder ") +
                   dir.path()},
      {EIO, QStringLiteral("secret.oRd: Unknown error I/O  (-36).")},
  };
  for (const auto& fault : faults) {
    fake.readingFiles->refused[path] = fault.systemError;
    for (const auto& road : roads) {
      SCOPED_TRACE(std::string(road.name) + " " + std::to_string(fault.systemError));
      MW().EFFonction->setPlainText(QStringLiteral("x*x"));
      // Clearing the path and name makes any change an open would make visible in the checks
      // below.
      Calc::CurrentFileAbsolutePath.clear();
      Calc::CurrentFileName = Calc::StrUntitled;
      app.SomeThingHasChanged = true;
      // Don't Save lets each road go past the question to the read.
      fake.messages->saveAnswers = {SaveAnswer::DontSave};
      fake.messages->shown.clear();
      fake.readingFiles->asked.clear();
      road.open();
      EXPECT_EQ(fake.readingFiles->asked, QStringList{path});
      ASSERT_EQ(fake.messages->shown.size(), 2u);  // the save question, then the error
      EXPECT_EQ(fake.messages->shown[1].kind, fakes::ShownBox::Caution);
      EXPECT_EQ(fake.messages->shown[1].title, QStringLiteral("Warning !"));
      EXPECT_EQ(fake.messages->shown[1].text, fault.message);
      EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*x"));
      EXPECT_EQ(Calc::CurrentFileName, Calc::StrUntitled);
      EXPECT_TRUE(Calc::CurrentFileAbsolutePath.isEmpty());
      // The list still holds the path from the SaveBin above, because a refused read does not
      // remove it, unlike a missing file.
      EXPECT_EQ(OpenRecentModule_200::FilePathName, QStringList{path});
      EXPECT_EQ(prefsBytes(), prefsBefore);
    }
  }
}
