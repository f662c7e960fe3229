/*
 * Tests the platform seams two ways: fake message boxes and file dialogs that answer from queued
 * replies and record each request, and the real Qt implementations of paths, system language and
 * message boxes. The real-box tests queue a zero-time timer before calling the box. It runs once
 * the modal box's own event loop starts, finds the box through activeModalWidget, and closes it
 * with done or a button click so the call returns.
 */
#include "support/FakePlatform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(Seams, FakesAnswerInOrderThenFallBackToCancel) {
  fakes::Platform fakes;
  // Two queued answers: the third saveQuestion finds the queue empty and gets Cancel.
  fakes.messages->saveAnswers = {platform::SaveAnswer::Save, platform::SaveAnswer::DontSave};
  auto& boxes = platform::messages();
  EXPECT_EQ(boxes.saveQuestion("m", "e", "Save", "Don't", "Cancel"), platform::SaveAnswer::Save);
  EXPECT_EQ(boxes.saveQuestion("m", "e", "Save", "Don't", "Cancel"), platform::SaveAnswer::DontSave);
  EXPECT_EQ(boxes.saveQuestion("m", "e", "Save", "Don't", "Cancel"), platform::SaveAnswer::Cancel);
  ASSERT_EQ(fakes.messages->shown.size(), 3u);
  EXPECT_EQ(fakes.messages->shown[0].buttons, (QStringList{"Save", "Don't", "Cancel"}));

  // One answer for two dialogs: openFile takes it, saveFile gets none and returns an empty
  // optional, and both requests are still recorded.
  fakes.fileDialogs->answers = {QStringLiteral("/tmp/a.oRd")};
  EXPECT_EQ(platform::fileDialogs().openFile("Open", "OrdinataFiles", ".oRd"), QStringLiteral("/tmp/a.oRd"));
  EXPECT_FALSE(platform::fileDialogs().saveFile("p", "t", "b.csv", "text/plain", ".csv").has_value());
  EXPECT_EQ(fakes.fileDialogs->requests.size(), 2u);
  EXPECT_EQ(fakes.fileDialogs->requests[1].suggestedName, QStringLiteral("b.csv"));
}

TEST(Seams, RealPathsFindTheResourcesBesideTheExecutable) {
  auto real = platform::makeQtPaths();
  // An empty answer would pass a bare QDir(...).exists(): that is the current folder.
  const QString resources = real->resourcesFolder();
  EXPECT_EQ(resources, QDir(real->executableFolder()).filePath("resources"));
  // The folder must exist on disk, so the test needs a resources folder beside its executable.
  EXPECT_TRUE(QFileInfo(resources).isDir());
  EXPECT_FALSE(real->preferencesFolder().isEmpty());
}

TEST(Seams, RealLanguageValueIsOneOfTheThreeOrEmpty) {
  const QString v = platform::makeQtSystemLanguage()->autoLanguageValue();
  EXPECT_TRUE(v.isEmpty() || v == "0" || v == "1" || v == "2") << v.toStdString();
}

TEST(Seams, RealMessageBoxesShowTextsAsPlainText) {
  // A file name such as "<b>a</b>.oRd" must be shown as written, not as markup.
  Qt::TextFormat format = Qt::AutoText;
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    shown = box->text();
    box->done(0);
  });
  platform::makeQtMessageBoxes()->caution(QStringLiteral("Warning !"), QStringLiteral("<b>a</b>.oRd"));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, QStringLiteral("<b>a</b>.oRd"));
}

TEST(Seams, RealOfferShowsPlainTextAndAnswersWithTheButtonClicked) {
  // The explanation may carry a feed's text: it is shown as written too.
  for (const bool chooseAction : {true, false}) {
    // AutoText is the starting value, so the test fails if the timer never saw a box.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      format = box->textFormat();
      shown = box->text();
      // Button texts are gathered first; then the one named for this round is clicked.
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == (chooseAction ? "Open" : "Later")) b->click();
    });
    const bool answer = platform::makeQtMessageBoxes()->offer("A newer version <i>2</i> exists.",
                                                              "You have <b>1</b>.", "Open", "Later");
    EXPECT_EQ(answer, chooseAction);
    EXPECT_EQ(format, Qt::PlainText);
    // Message and explanation reach the real box as one text joined by a blank line.
    EXPECT_EQ(shown, "A newer version <i>2</i> exists.\n\nYou have <b>1</b>.");
    EXPECT_TRUE(buttons.contains("Open") && buttons.contains("Later"));
  }
}
