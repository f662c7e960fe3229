/*
 * Checks the per-language text tables and ApplyLangage. ApplyLangage copies the chosen table into
 * the RovezBasic globals, menu captions and dialog captions, rebuilds the help and site names, and
 * then runs four follower callbacks in a fixed order. The fixture records each callback's tag in
 * calls so that order can be compared. Automatic detection is checked by feeding values through
 * the fake system language setting.
 */
#include "app/App.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/AboutDlg.h"
#include "ui/AutoLangModule.h"
#include "ui/MainMenuBar.h"
#include "ui/PrefsDlg.h"
#include "ui/RovezBasic.h"
#include "ui/RovezBasicTexts.h"
#include "ui/SetLangage.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace RovezBasic;

namespace {

struct Language : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  std::vector<std::string> calls;
  // Each callback only appends its tag, so the order of the calls is the only thing under test.
  LangageFollowers followers() {
    return {[this] { calls.push_back("sparkle"); }, [this] { calls.push_back("recent"); },
            [this] { calls.push_back("calc"); }, [this] { calls.push_back("layout"); }};
  }
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
  }
  void TearDown() override { support::ResetProgramState(); }
};

}  // namespace

TEST(LanguageTexts, SpotChecksInTheThreeLanguages) {
  struct Case {
    int langage;
    // A pointer to member picks which text field a row compares, so one table can check many
    // fields across languages.
    QString LanguageTexts::*text;
    const char* expected;
  };
  const Case cases[] = {
      {0, &LanguageTexts::StrWelcome, "Wellcome in"},
      {1, &LanguageTexts::StrWelcome, "Bienvenue dans"},
      {2, &LanguageTexts::StrToStart, "Klicken Sie im Fenster zu starten ..."},
      {0, &LanguageTexts::StrNoSave, "Don\u2019t Save"},
      {1, &LanguageTexts::StrCancel, "Annuler"},
      {2, &LanguageTexts::StrCancel, "Abbrechen"},
      {2, &LanguageTexts::StrOk, "Ok"},
      {0, &LanguageTexts::UnKnownError, "Unknown error I/O "},
      {1, &LanguageTexts::UnKnownError, "Erreur inconnue E/S "},
      {2, &LanguageTexts::STVersionText, "Version"},
      {2, &LanguageTexts::UnableToOpenFile, "Datei nicht gefunden"},
      {2, &LanguageTexts::StrFileNotFound, "Datei nicht gefunden"},
      {1, &LanguageTexts::FichierMenu, "&Fichier"},
      {1, &LanguageTexts::EditMenu, "Édition"},
      {2, &LanguageTexts::Warning, "Warnung"},
      {1, &LanguageTexts::ReadFileError, "Erreur de lecture."},
  };
  for (const Case& c : cases) {
    // TextsFor gives a table for indices 0 to 2 only; 3 and -1 give null.
    const LanguageTexts* t = TextsFor(c.langage);
    ASSERT_NE(t, nullptr);
    // Expected strings are UTF-8 literals, so accented and typographic characters are compared
    // exactly.
    EXPECT_EQ(t->*c.text, QString::fromUtf8(c.expected)) << c.langage << " " << c.expected;
  }
  EXPECT_EQ(TextsFor(3), nullptr);
  EXPECT_EQ(TextsFor(-1), nullptr);
}

TEST(LanguageTexts, AboutTextsKeepTheirLinesAndBlanks) {
  // The About texts keep their line breaks: English has five lines, German has six with an empty
  // fourth, and French has no trailing newline.
  const QStringList en = TextsFor(0)->AboutStr.split('\n');
  ASSERT_EQ(en.size(), 5);
  EXPECT_EQ(en[4], QStringLiteral("     Creation date     : September 17, 2010"));
  const QStringList de = TextsFor(2)->AboutStr.split('\n');
  ASSERT_EQ(de.size(), 6);
  EXPECT_TRUE(de[3].isEmpty());
  EXPECT_EQ(de[0], QStringLiteral("   Ordinata ist ein Grafik-Computer."));
  EXPECT_FALSE(TextsFor(1)->AboutStr.endsWith('\n'));
}

TEST_F(Language, RunsTheOtherLanguageRoutinesInOrderThenTheLayout) {
  // Langage 5 has no table, yet the four followers still run in the same order.
  for (int langage : {1, 5}) {
    calls.clear();
    Langage = langage;
    ApplyLangage(followers());
    EXPECT_EQ(calls, (std::vector<std::string>{"sparkle", "recent", "calc", "layout"})) << langage;
  }
}

TEST_F(Language, AppliesTextsAndMenuCaptions) {
  Langage = 2;
  ApplyLangage(followers());
  EXPECT_EQ(StrCancel, QStringLiteral("Abbrechen"));
  EXPECT_EQ(LastWarningBeforeLiving, QStringLiteral("Sie wollen um die Änderungen zu sichern ?"));
  EXPECT_EQ(FichierMenu()->text(), QStringLiteral("Ablage"));
  EXPECT_EQ(AideApropos()->text(), QStringLiteral("Über Ordinata..."));
  EXPECT_EQ(MenuShowHideTools()->text(), QStringLiteral("Werkzeugepalette einblenden"));
  EXPECT_EQ(PrefsDlg().PBCancel->text(), QStringLiteral("Abbrechen"));
  EXPECT_EQ(AboutDlg().STemailTo->text(),
            QStringLiteral("Anregungen und Anmerkungen schreiben Sie bitte an:"));
  EXPECT_EQ(HelpFileName, QStringLiteral("MacHelpOrdinataGerman.pdf"));

  // Back to English: every text is the English one again.
  Langage = 0;
  ApplyLangage(followers());
  EXPECT_EQ(StrCancel, QStringLiteral("Cancel"));
  EXPECT_EQ(FichierMenu()->text(), QStringLiteral("File"));
  EXPECT_EQ(AideApropos()->text(), QStringLiteral("About Ordinata..."));
  EXPECT_EQ(StrWelcome, QStringLiteral("Wellcome in"));
}

TEST_F(Language, HelpNamesAreRebuiltAndNeverGrow) {
  Langage = 1;
  ApplyLangage(followers());
  // Applying twice gives the same names, because they are rebuilt from fixed parts each time
  // rather than appended to. The help URL is the site address, a fixed folder path and the help
  // file name.
  ApplyLangage(followers());
  EXPECT_EQ(HelpFileName, QStringLiteral("MacHelpOrdinataFrench.pdf"));
  EXPECT_EQ(URLHelpFileName, kSiteAddress + QStringLiteral("/Contents/Ordinata/MacHelpOrdinataFrench.pdf"));
  EXPECT_EQ(QuillSiteURL, kSiteAddress + QStringLiteral("/index.html"));
  EXPECT_EQ(QuillSiteMail, QStringLiteral("mailto:") + kContactMail);
}

TEST_F(Language, AnOtherIndexKeepsTheTextsButResetsTheHelpNames) {
  Langage = 1;
  ApplyLangage(followers());
  // PBHeight is set to 7 so the test can see the next apply reset it to 20.
  PBHeight = 7;
  Langage = 3;
  // Index 3 has no table, so the texts stay as the last applied (French), while the help name
  // loses its language part.
  ApplyLangage(followers());
  EXPECT_EQ(StrFileNotFound, QStringLiteral("Fichier introuvable"));
  EXPECT_EQ(FichierMenu()->text(), QStringLiteral("&Fichier"));
  EXPECT_EQ(HelpFileName, QStringLiteral("MacHelp"));
  EXPECT_TRUE(URLHelpFileName.endsWith(QStringLiteral("/MacHelp")));
  EXPECT_EQ(PrefsDlg().PBOk->text(), QStringLiteral("Ok"));
  EXPECT_EQ(PrefsDlg().PBCancel->text(), QStringLiteral("Annuler"));
  EXPECT_EQ(PBHeight, 20);
}

TEST_F(Language, TheProgramsRoutinesRunToo) {
  // The real followers: the recent submenu's captions follow the language.
  Langage = 1;
  // SetLangage uses the program's real followers, which also re-caption the recent-files submenu
  // and the update item.
  SetLangage();
  EXPECT_EQ(MenuOpenRecent()->text(), QStringLiteral("Ouvrir récents..."));
  EXPECT_EQ(MenuCheckUpdate()->text(), QStringLiteral("Vérifier les mises à jour"));
  EXPECT_EQ(MenuSave()->text().isEmpty(), false);
}

// Whole numbers 0 to 2 map to themselves, empty or non-numeric values give 0, and "2.6" gives 3.
// Each call also stores the result in AutoLangage and switches Automatic on.
TEST(AutoLangModule, TheSystemsValueGivesTheIndex) {
  fakes::Platform fake;
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"", 0}, {"abc", 0}, {"2.6", 3}};
  for (const Case& c : cases) {
    fake.language->value = QString::fromUtf8(c.value);
    // Automatic is cleared before each call so that the test can see the call set it.
    AutoLangModule::Automatic = false;
    EXPECT_EQ(AutoLangModule::GetAutomaticLangage(), c.expected) << c.value;
    EXPECT_EQ(AutoLangModule::AutoLangage, c.expected);
    EXPECT_TRUE(AutoLangModule::Automatic);
  }
}
