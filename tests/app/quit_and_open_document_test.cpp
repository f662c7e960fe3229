/*
 * Tests for quitting with unsaved changes and for opening documents through the application
 * object. The Quit fixture runs the open notification in SetUp and then clears the fake message
 * boxes, so each case sees only the boxes it causes. A case sets SomeThingHasChanged, queues the
 * answer the fake save question will give, and drives Event_CancelClose, DoClose, the Quit menu
 * item or a main window close. It then checks the change flag, the quit requests counted by the
 * fixture and the boxes shown. OpenDocument reuses the same set-up to check which names
 * Event_OpenDocument treats as documents, and what opening one does.
 */
#include "app_fixture.h"

#include "app/Startup.h"
#include "mainwindow/MW.h"
#include "ui/MainMenuBar.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

// Fixture shared by the quit and open cases; only save questions count as questions, so other
// boxes the app shows never change the counts checked here.
class Quit : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->Event_Open();
    // The open notification may show boxes of its own; clearing them keeps them out of every
    // case's counts.
    fakes.messages->shown.clear();
  }
  int questions() const {
    int n = 0;
    // The comparison gives a bool, added as 0 or 1, so n ends as the number of save questions.
    for (const auto& box : fakes.messages->shown) n += box.kind == fakes::ShownBox::SaveQuestion;
    return n;
  }
};

}  // namespace

TEST_F(Quit, NoChangeQuitsWithoutAQuestion) {
  // A false return lets the close go on; with nothing changed no question is asked and one quit is
  // requested.
  EXPECT_FALSE(app->Event_CancelClose());
  EXPECT_EQ(questions(), 0);
  EXPECT_EQ(quitRequests, 1);
}

TEST_F(Quit, CancelKeepsTheProgramAndTheChanges) {
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Cancel};
  // A true return cancels the close; the flag stays set, so nothing is lost.
  EXPECT_TRUE(app->Event_CancelClose());
  EXPECT_TRUE(app->SomeThingHasChanged);
  EXPECT_EQ(quitRequests, 0);
  ASSERT_EQ(questions(), 1);
  const auto& box = fakes.messages->shown[0];
  EXPECT_EQ(box.text, QStringLiteral("Do you want to save your changes ?"));
  EXPECT_EQ(box.explanation, QStringLiteral("If you don't save, your changes will be lost."));
  EXPECT_EQ(box.buttons,
            (QStringList{"Save", QString::fromUtf8("Don\u2019t Save"), "Cancel"}));
  EXPECT_TRUE(MenuSave()->isVisible());  // the menus were refreshed with the change
}

TEST_F(Quit, DontSaveQuitsAndASecondCloseAsksNothing) {
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::DontSave};
  // Don't Save clears the change flag before the quit is requested.
  EXPECT_FALSE(app->Event_CancelClose());
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_EQ(quitRequests, 1);
  // The main window's close during the same quit.
  EXPECT_FALSE(app->DoClose());
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(quitRequests, 2);
}

TEST_F(Quit, SaveThatWritesNothingActsAsCancel) {
  // Untitled: Save goes through the save dialog, which the user dismisses.
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Save};
  EXPECT_TRUE(app->Event_CancelClose());
  EXPECT_TRUE(app->SomeThingHasChanged);
  EXPECT_EQ(quitRequests, 0);
  // With no path the save opens one file dialog; the fake gives no name, so nothing is written and
  // the quit is cancelled.
  EXPECT_EQ(fakes.fileDialogs->requests.size(), 1u);
}

TEST_F(Quit, SaveInATitledDocumentWritesItThenQuits) {
  QTemporaryDir docs;
  const QString path = QDir(docs.path()).filePath(QStringLiteral("Sine.oRd"));
  // A current path lets Save write straight to it without a dialog.
  Calc::CurrentFileAbsolutePath = path;
  Calc::CurrentFileName = QStringLiteral("Sine.oRd");
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Save};
  EXPECT_FALSE(app->Event_CancelClose());
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_EQ(quitRequests, 1);
}

TEST_F(Quit, TheQuitItemAsksAppAndQuitsUnlessCancelled) {
  _ApplicationAddMenuHandlers();
  QAction* quit = MenuItemNamed(QStringLiteral("FileQuit"));
  ASSERT_NE(quit, nullptr);
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Cancel};
  // Cancel stops the first trigger; Don't Save lets the second one through. Only a lower bound is
  // checked, so the count that one quit produces is left open.
  quit->trigger();
  EXPECT_EQ(quitRequests, 0);
  fakes.messages->saveAnswers = {platform::SaveAnswer::DontSave};
  quit->trigger();
  EXPECT_GE(quitRequests, 1);
}

TEST_F(Quit, ClosingTheMainWindowWithChangesAndCancelKeepsItOpen) {
  MW().show();
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Cancel};
  // Closing the window goes through the same save question, and Cancel keeps the window visible.
  MW().close();
  EXPECT_TRUE(MW().isVisible());
  EXPECT_EQ(questions(), 1);
}

namespace {
class OpenDocument : public Quit {};
}  // namespace

TEST_F(OpenDocument, OnlyNamesEndingInDotOrdAreOpened) {
  struct Row {
    const char* name;
    bool opened;
  };
  // Case does not matter, but the name must end in ".ord" after a base name: "oRd" alone and
  // "Sine.oRd.txt" are not documents.
  const Row rows[] = {{"Sine.oRd", true},  {"Sine.ORD", true},     {"sine.ord", true},
                      {"Sine.csv", false}, {"Sine.jpg", false},    {"Sine", false},
                      {"oRd", false},      {"Sine.oRd.txt", false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    fakes.messages->shown.clear();
    // A missing document is reported by name; a file that is not a document says nothing.
    app->Event_OpenDocument(QStringLiteral("/nowhere/") + QString::fromLatin1(r.name));
    // No file exists under /nowhere, so each name taken as a document produces exactly one box,
    // and that box names the file.
    EXPECT_EQ(fakes.messages->shown.size(), r.opened ? 1u : 0u);
    if (r.opened) {
      EXPECT_TRUE(fakes.messages->shown[0].text.contains(QString::fromLatin1(r.name)));
    }
  }
}

TEST_F(OpenDocument, ADocumentWithChangesPendingAsksFirstAndCancelStops) {
  app->SomeThingHasChanged = true;
  fakes.messages->saveAnswers = {platform::SaveAnswer::Cancel};
  app->Event_OpenDocument(QStringLiteral("/nowhere/Sine.oRd"));
  // The question comes before the file is looked for; after Cancel no missing-file box follows, so
  // exactly one box is shown.
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::SaveQuestion);
  EXPECT_TRUE(app->SomeThingHasChanged);
}

TEST_F(OpenDocument, ASavedDocumentOpensAndBecomesCurrent) {
  QTemporaryDir docs;
  const QString path = QDir(docs.path()).filePath(QStringLiteral("Parabola.oRd"));
  MW().EFFonction->setPlainText(QStringLiteral("x*x"));
  // Saves x*x, then changes the field and clears the path and flag, so the open asks nothing and
  // the loaded function must come from the file.
  app->SaveBin(path);
  ASSERT_TRUE(QFile::exists(path));
  MW().EFFonction->setPlainText(QStringLiteral("sin(x)"));
  Calc::CurrentFileAbsolutePath.clear();
  app->SomeThingHasChanged = false;
  app->Event_OpenDocument(path);
  EXPECT_EQ(MW().EFFonction->toPlainText(), QStringLiteral("x*x"));
  EXPECT_EQ(Calc::CurrentFileAbsolutePath, path);
  EXPECT_TRUE(MW().windowTitle().contains(QStringLiteral("Parabola")));
}
