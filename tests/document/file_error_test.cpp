/*
 * Tests the text given for each numeric file error code in whichever language's strings are
 * loaded, and the caution box that reports an error against a file's name. applyTexts copies one
 * language's strings into shared static strings that the error texts read, so each test sets a
 * language first, and the language test ends by restoring language 0. The last test asks the file
 * system why a file could not be created.
 */
#include "app/App.h"
#include "document/FileErrorCode.h"
#include "support/FakePlatform.h"
#include "ui/RovezBasic.h"
#include "ui/RovezBasicTexts.h"

#include <gtest/gtest.h>

namespace {

// Copies eight strings from the language table into the statics that FileErrorText and
// FileErrorTitle read. The assertion stops the test when no table exists for that language.
void applyTexts(int langage) {
  const RovezBasic::LanguageTexts* t = RovezBasic::TextsFor(langage);
  ASSERT_NE(t, nullptr);
  RovezBasic::Warning = t->Warning;
  RovezBasic::StrDestDoesNotExistError = t->StrDestDoesNotExistError;
  RovezBasic::StrFileNotFound = t->StrFileNotFound;
  RovezBasic::StrAccessDenied = t->StrAccessDenied;
  RovezBasic::StrNotEnoughMemory = t->StrNotEnoughMemory;
  RovezBasic::StrFileInUse = t->StrFileInUse;
  RovezBasic::StrInvalidName = t->StrInvalidName;
  RovezBasic::UnKnownError = t->UnKnownError;
}

}  // namespace

TEST(FileErrorText, EachCodeHasItsText) {
  applyTexts(0);
  const QString folder = QStringLiteral("/home/u/.config/Velmarin");
  struct Case {
    int code;
    QString expected;
  };
  // 0 is no error and gives an empty text. 102 and -5000 share the access-denied text with the
  // folder appended. Codes without a text of their own show their number in brackets, such as 106
  // and -43.
  const Case cases[] = {
      {0, QString()},
      {100, QStringLiteral("Destination does not exist")},
      {101, QStringLiteral("File not found")},
      {102, QStringLiteral("Access denied. Adjust your access right in folder ") + folder},
      {-5000, QStringLiteral("Access denied. Adjust your access right in folder ") + folder},
      {103, QStringLiteral("Out of memory")},
      {104, QStringLiteral("File in use")},
      {105, QStringLiteral("Invalid name")},
      {106, QStringLiteral("Unknown error I/O  (106).")},
      {-43, QStringLiteral("Unknown error I/O  (-43).")},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorText(c.code, folder), c.expected) << c.code;
}

TEST(FileErrorText, FollowsTheLanguageInForce) {
  applyTexts(1);
  EXPECT_EQ(FileErrorText(7, QString()), QStringLiteral("Erreur inconnue E/S  (7)."));
  EXPECT_EQ(FileErrorTitle(), QStringLiteral("Attention !"));
  applyTexts(2);
  EXPECT_EQ(FileErrorText(104, QString()), QStringLiteral("Datei wird verwendet"));
  // Restores language 0 for the tests that run after this one.
  applyTexts(0);
}

TEST(AfficheFileError, ShowsACautionBoxForAnyCodeButZero) {
  fakes::Platform fake;
  applyTexts(0);
  TApp app;
  app.PrefsFolder = QStringLiteral("/prefs/Velmarin");

  // Code 0 returns true and shows nothing. Any other code shows one caution box and returns false.
  EXPECT_TRUE(app.AfficheFileError(QStringLiteral("/prefs/Velmarin/MacPrefsOrdinata.txt"), 0));
  EXPECT_TRUE(fake.messages->shown.empty());

  EXPECT_FALSE(app.AfficheFileError(QStringLiteral("/prefs/Velmarin/MacPrefsOrdinata.txt"), 104));
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Caution);
  EXPECT_EQ(fake.messages->shown[0].title, QStringLiteral("Warning !"));
  // The box text is the file's name without its folder, then a colon, then the code's text.
  EXPECT_EQ(fake.messages->shown[0].text, QStringLiteral("MacPrefsOrdinata.txt: File in use"));

  // Access denied names the preferences folder whatever file the error belongs to.
  EXPECT_FALSE(app.AfficheFileError(QStringLiteral("/tmp/table.csv"), -5000));
  EXPECT_EQ(fake.messages->shown[1].text,
            QStringLiteral("table.csv: Access denied. Adjust your access right in folder "
                           "/prefs/Velmarin"));
}


#include <QTemporaryDir>

// A missing parent folder gives 100. A path ending in a slash names no file and gives 105.
TEST(FileCreationErrorCode, NamesWhyAFileCouldNotBeCreated) {
  QTemporaryDir dir;
  EXPECT_EQ(FileCreationErrorCode(dir.filePath("missing/table.csv")), 100);
  EXPECT_EQ(FileCreationErrorCode(dir.path() + QStringLiteral("/")), 105);
  // A writable folder that still refused the file: the general input/output error.
  EXPECT_EQ(FileCreationErrorCode(dir.filePath("table.csv")), -36);
}
