/*
 * Checks that switching the language index rewrites Calc's text globals, the File menu captions
 * and the plot button together, and that error messages are built from those texts. ApplyLanguage
 * repeats the switch's steps in their order, so each case reads the state the program would leave.
 * Indices outside 0..2 leave every text as the last valid switch set it. Invert is checked on its
 * own, on colours.
 */
#include "calc/Calc.h"
#include "calc/ScriptLines.h"
#include "mainwindow/MW.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

namespace {

// SetCalcLangage takes no index, so RovezBasic::Langage has to hold the new one before it runs.
void ApplyLanguage(int index) {
  RovezBasic::Langage = index;
  Calc::SetCalcLangage();
  // What the language switch does next: the File items, then the main window's layout.
  SetDocumentItemCaptions(index);
  MW().DoResize();
}

// Each case applies languages; it starts and ends with the program at its start.
using SetCalcLangage = support::FreshProgram;
using ErrorTexts = support::FreshProgram;

TEST_F(SetCalcLangage, SpotChecksPerLanguage) {
  // Each row lists, for one language index, the texts each global and the Save As item must hold
  // after the switch; StrArg is left out because it stays "Argument " in every language.
  struct Case {
    int language;
    const char* stForm;
    const char* runtime;
    const char* untitled;
    const char* xminXmax;
    const char* saveLocation;
    const char* tooNew2;
    const char* initialValue;
    const char* menuSaveAs;
  };
  const Case cases[] = {
      {0, "Function y = f(x)", "Runtime exception at line ", "Untitled",
       "Error: Xmin exceeds or is egal to Xmax ", "Choose where to save of your data",
       ") is too new for this version of Ordinat. Make an update.", "Name\tValue", "Save As..."},
      {1, "Fonction y = f(x)", "Runtime exception \xC3\xA0 la ligne ", "Sans_titre",
       "Erreur: Xmin est sup\xC3\xA9rieur ou \xC3\xA9gal \xC3\xA0 Xmax",
       "Choisissez l'emplacement d'enregistrement de vos donn\xC3\xA9" "es",
       ") est trop nouvelle pour cette version de Ordinat. Faites une mise \xC3\xA0 jour.",
       "Nom\tValeur", "Enregistrer Sous..."},
      {2, "Funktion y = f(x)", "Runtime Exception at line ", "Namenlos",
       "Fehler: Xmin \xC3\xBC" "berschreitet oder egal Xmax", "W\xC3\xA4hlen Sie, wo Sie Ihre Daten retten",
       ") ist zu neu f\xC3\xBCr diese Version von Ordinat. Machen Sie ein Update.", "Name\tWert",
       "Speichern under..."},
  };
  // The rows run 0, 1, 2 on one program, so each switch must overwrite every text the previous
  // language set.
  for (const Case& c : cases) {
    ApplyLanguage(c.language);
    EXPECT_EQ(Calc::STFormText, QString::fromUtf8(c.stForm)) << c.language;
    EXPECT_EQ(Calc::StrRuntimeError, QString::fromUtf8(c.runtime)) << c.language;
    EXPECT_EQ(Calc::StrUntitled, QString::fromUtf8(c.untitled)) << c.language;
    EXPECT_EQ(Calc::StrXminXmaxError, QString::fromUtf8(c.xminXmax)) << c.language;
    EXPECT_EQ(Calc::StrSaveLocation, QString::fromUtf8(c.saveLocation)) << c.language;
    EXPECT_EQ(Calc::StrTooNewDataVersion2, QString::fromUtf8(c.tooNew2)) << c.language;
    EXPECT_EQ(Calc::StrInitialValue, QString::fromUtf8(c.initialValue)) << c.language;
    EXPECT_EQ(Calc::StrArg, QStringLiteral("Argument ")) << c.language;
    // ASSERT ends the case here if the item is missing, before text() is called on a null pointer.
    ASSERT_NE(MenuSaveAs(), nullptr);
    EXPECT_EQ(MenuSaveAs()->text(), QString::fromUtf8(c.menuSaveAs)) << c.language;
  }
}

// StrErrorX and StrErrorY are joined texts; going to index 1, then 2, then back to 0 checks they
// are rebuilt on every switch.
TEST_F(SetCalcLangage, JoinedErrorTextsFollowTheLanguage) {
  ApplyLanguage(1);
  EXPECT_EQ(Calc::StrErrorX, QString::fromUtf8("\xC3\x89" "cran Xmin sup\xC3\xA9rieur \xC3\xA0 \xC3\x89" "cran Xmax"));
  ApplyLanguage(2);
  EXPECT_EQ(Calc::StrErrorX, QString::fromUtf8("Bildschirm Xmin gr\xC3\xB6\xC3\x9F" "er als Bildschirm Xmax"));
  EXPECT_EQ(Calc::StrErrorY, QString::fromUtf8("Bildschirm Ymin gr\xC3\xB6\xC3\x9F" "er als Bildschirm Ymax"));
  ApplyLanguage(0);
  EXPECT_EQ(Calc::StrErrorY, QStringLiteral("Screen Ymin greater than Screen Ymax"));
}

TEST_F(SetCalcLangage, GermanSaveItemAndSaveDialogTitleAgree) {
  ApplyLanguage(2);
  ASSERT_NE(MenuSave(), nullptr);
  EXPECT_EQ(MenuSave()->text(), QStringLiteral("Speichern"));
  EXPECT_EQ(Calc::StrSaveAction, QStringLiteral("Speichern"));
}

// After index 1, the indices 3 and -1 are out of range, so both Calc texts and the Print table
// item must keep the index-1 captions.
TEST_F(SetCalcLangage, InvalidIndexChangesNothing) {
  ApplyLanguage(1);
  ASSERT_NE(MenuPrintTable(), nullptr);
  for (int bad : {3, -1}) {
    ApplyLanguage(bad);
    EXPECT_EQ(Calc::StrGraph, QStringLiteral("Graphe de ")) << bad;
    EXPECT_EQ(Calc::StrUntitled, QStringLiteral("Sans_titre")) << bad;
    EXPECT_EQ(MenuPrintTable()->text(), QStringLiteral("Imprimer la table")) << bad;
  }
}

// Each builder gives the reason, a colon, a newline, then the line; StrRuntimeError ends in a
// space, which lands before the colon, and an empty line leaves the text ending in the newline.
TEST_F(ErrorTexts, ReasonColonLineEndFaultyLine) {
  ApplyLanguage(0);
  EXPECT_EQ(calc::RuntimeErrorText(QStringLiteral("D = 1/0")),
            QStringLiteral("Runtime exception at line :\nD = 1/0"));
  EXPECT_EQ(calc::CompileErrorText("Undefined identifier: y", QStringLiteral("D = y")),
            QStringLiteral("Undefined identifier: y:\nD = y"));
  EXPECT_EQ(calc::CompileErrorText("Type mismatch \xC3\xA9", QString()),
            QString::fromUtf8("Type mismatch \xC3\xA9:\n"));
}

// Each of the three bytes b becomes 0xFF - b: 0x7F gives 0x80, so 0x7F7F7F turns into 0x808080,
// and black and white swap.
TEST(Invert, ComplementsEachByte) {
  struct Case {
    Color in, out;
  };
  const Case cases[] = {
      {0xFFF3CB, 0x000C34}, {0x7F7F7F, 0x808080}, {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000},
      {0x123456, 0xEDCBA9},
  };
  for (const Case& c : cases) EXPECT_EQ(Calc::Invert(c.in), c.out) << std::hex << c.in;
}

}  // namespace

namespace {

TEST_F(SetCalcLangage, PlotButtonCaptionPerLanguage) {
  const char* captions[] = {"Plot function", "Tracer la fonction", "Plot-Funktion"};
  for (int language = 0; language < 3; ++language) {
    ApplyLanguage(language);
    ASSERT_NE(MW().PBGo, nullptr);
    EXPECT_EQ(MW().PBGo->text(), QString::fromUtf8(captions[language]));
  }
  // Index 7 is out of range, so the caption stays as index 2 left it.
  ApplyLanguage(7);
  EXPECT_EQ(MW().PBGo->text(), QStringLiteral("Plot-Funktion"));
}

}  // namespace
