/*
 * Checks the graph canvas's context menu and the pure helpers behind it. The menu is rebuilt on
 * each request with seven entries in a fixed tag order and captions in the current language.
 * ChoiceOfTag maps an entry's tag to the action it leads to. AcceptedStyle replaces a stroke
 * colour equal to the paper with its complement and passes the other style values through.
 */
#include "app/App.h"
#include "calc/Calc.h"
#include "graph/GraphMenu.h"
#include "graph/WGraph.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// Program state is reset on both sides of each test, and the menu bar is built before the graph
// window is used.
class GraphMenu : public ::testing::Test {
protected:
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
  }
  void TearDown() override { support::ResetProgramState(); }
  fakes::Platform fake;
};

}  // namespace

TEST_F(GraphMenu, SevenEntriesWithTheirTagsInOrderInEachLanguage) {
  struct Language {
    int index;
    // The sixth caption is empty because that entry is a separator.
    const char* captions[7];
  };
  const Language languages[] = {
      {0,
       {"Color of paper", "Line Color", "Line width", "Axis color", "Line width of axes", "",
        "Fit the curve"}},
      {1,
       {"Couleur du papier", "Couleur du trait", "Épaisseur du trait", "Couleur des axes",
        "Épaisseur du trait des axes", "", "Recadrer la courbe"}},
      {2,
       {"Papier Farbe", "Linien Farbe", "Strichstärke", "Achsen Farbe",
        "Linienbreite der Achsen", "", "Abbildung rahmen"}}};
  // Each action's data holds its tag, the separator included.
  const char* tags[] = {"backgroundcolor", "strokecolor", "strokethickness", "axiscolor",
                        "axisthickness",   "sep0",        "crop"};
  for (const Language& l : languages) {
    // The language index is set first, then Calc::SetCalcLangage applies its texts before the menu
    // is built.
    RovezBasic::Langage = l.index;
    Calc::SetCalcLangage();
    // Built anew at each request: the language just applied shows.
    QMenu menu;
    // The call is expected to return false at canvas point 10,10; the checks below use only the
    // actions it puts in the menu.
    EXPECT_FALSE(WGraph().Cnvs_ConstructContextualMenu(&menu, 10, 10));
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 7) << l.index;
    for (int i = 0; i < 7; ++i) {
      EXPECT_EQ(items[i]->data().toString(), QString::fromLatin1(tags[i])) << l.index << " " << i;
      // Only the entry at index 5 is a separator, and it alone has no caption to compare.
      EXPECT_EQ(items[i]->isSeparator(), i == 5) << i;
      if (i != 5) {
        EXPECT_EQ(items[i]->text(), QString::fromUtf8(l.captions[i])) << l.index << " " << i;
      }
    }
  }
}

TEST(GraphMenuChoice, StyleTagsOpenThePlotSettingsCropReframesTheRestDoesNothing) {
  struct Case {
    const char* tag;
    graph::MenuChoice choice;
  };
  const Case cases[] = {{"backgroundcolor", graph::MenuChoice::PlotSettings},
                        {"strokecolor", graph::MenuChoice::PlotSettings},
                        {"strokethickness", graph::MenuChoice::PlotSettings},
                        {"axiscolor", graph::MenuChoice::PlotSettings},
                        {"axisthickness", graph::MenuChoice::PlotSettings},
                        {"crop", graph::MenuChoice::Reframe},
                        {"sep0", graph::MenuChoice::Nothing},
                        {"Crop", graph::MenuChoice::Nothing},
                        {"", graph::MenuChoice::Nothing}};
  // Tag matching is case-sensitive, so "Crop" and the empty tag both give Nothing.
  for (const Case& c : cases) EXPECT_EQ(graph::ChoiceOfTag(QString::fromLatin1(c.tag)), c.choice) << c.tag;
}

TEST(GraphMenuStyle, ACurveInThePaperColourTakesItsComplement) {
  struct Case {
    Color paper, stroke, expectedStroke;
  };
  // The complement flips every RGB bit: 0xFFF3CB gives 0x000C34 and 0x808080 gives 0x7F7F7F. Only
  // an exact match triggers it, so colours one step apart are kept.
  const Case cases[] = {
      {0xFFF3CB, 0xFFF3CB, 0x000C34},  // new curve colour equal to the paper
      {0xFFFFFF, 0xFFFFFF, 0x000000},
      {0x000000, 0x000000, 0xFFFFFF},  // new paper equal to the curve
      {0x808080, 0x808080, 0x7F7F7F},
      {0xFFF3CB, 0xFFF3CA, 0xFFF3CA},  // one step apart is kept
  };
  for (const Case& c : cases) {
    // The axis colour and both thicknesses are sentinel values, checked below to come back
    // unchanged.
    const graph::Style in{c.paper, c.stroke, 0x123456, 7, 3};
    const graph::Style out = graph::AcceptedStyle(in);
    EXPECT_EQ(out.StrokeColor, c.expectedStroke) << std::hex << c.paper << " " << c.stroke;
    EXPECT_EQ(out.BgkColor, c.paper);
    EXPECT_EQ(out.AxisColor, 0x123456u);
    EXPECT_EQ(out.StrokeThickness, 7);
    EXPECT_EQ(out.AxisThickness, 3);
  }
}
