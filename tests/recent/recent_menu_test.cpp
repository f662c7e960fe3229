/*
 * Drives the recent-files submenu through its module-level functions and globals, with a fake
 * platform that records message boxes. Each test starts from support::ResetProgramState, and then
 * MainMenuBar and InitRecents build the menu and its fifteen slots. TearDown resets the state
 * again so that FilePathName, FileSurName and NbrRecents carry nothing into the next test. The
 * tests show that slot 0 holds the newest entry, that each slot's data is the entry's index in the
 * list, and that an empty list hides the whole submenu. They also show that DoMenuRecents drops an
 * entry whose folder cannot be found.
 */
#include "app/App.h"
#include "recent/OpenRecentModule_200.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"

#include <QMenu>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace OpenRecentModule_200;

namespace {

// fake is declared before app, so it is constructed before TApp and destroyed after it.
struct RecentMenu : ::testing::Test {
  fakes::Platform fake;
  TApp app;
  void SetUp() override {
    support::ResetProgramState();
    MainMenuBar();
    InitRecents();
  }
  void TearDown() override { support::ResetProgramState(); }
  // Counts the visible slots among the 15 that SubMenuSlot gives; this equals the number of
  // entries shown.
  static int shownSlots() {
    int n = 0;
    for (int k = 0; k < 15; ++k) n += SubMenuSlot(k)->isVisible() ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(RecentMenu, AnEmptyListHidesTheWholeSubmenu) {
  EXPECT_FALSE(MenuOpenRecent()->isVisible());
  EXPECT_FALSE(MenuSuppress()->isVisible());
  EXPECT_FALSE(UntitledSeparator()->isVisible());
  EXPECT_EQ(shownSlots(), 0);
  EXPECT_EQ(NbrRecents, 0);
  EXPECT_EQ(IndexDefaultRecent, -1);
}

TEST_F(RecentMenu, SlotsShowTheNewestFirstWithTheirIndexAsTag) {
  AddRecent("/d/A.oRd");
  // A path that was not yet listed is appended, so Swapped stays false.
  EXPECT_FALSE(Swapped);
  AddRecent("/d/B.oRd");
  AddRecent("/d/C.oRd");
  EXPECT_EQ(NbrRecents, 3);
  EXPECT_TRUE(MenuOpenRecent()->isVisible());
  EXPECT_TRUE(MenuSuppress()->isVisible());
  EXPECT_TRUE(UntitledSeparator()->isVisible());
  EXPECT_EQ(shownSlots(), 3);
  const char* captions[] = {"d/C.oRd", "d/B.oRd", "d/A.oRd"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(SubMenuSlot(k)->text(), QString::fromUtf8(captions[k])) << k;
    // Slot k carries index NbrRecents - 1 - k: with three entries, slot 0 carries 2, the newest.
    EXPECT_EQ(SubMenuSlot(k)->data().toInt(), 2 - k) << k;
    // After a plain add, the newest slot is the one checked.
    EXPECT_EQ(SubMenuSlot(k)->isChecked(), k == 0) << k;
  }
}

TEST_F(RecentMenu, FifteenEntriesFillEverySlot) {
  // Sixteen adds push P0 out, so the list holds P1 to P15: slot 0 shows P15 with index 14, and
  // slot 14 shows P1 with index 0.
  for (int i = 0; i < 16; ++i) AddRecent(QStringLiteral("/p/P%1").arg(i));
  EXPECT_EQ(NbrRecents, 15);
  EXPECT_EQ(shownSlots(), 15);
  EXPECT_EQ(SubMenuSlot(0)->data().toInt(), 14);
  EXPECT_EQ(SubMenuSlot(0)->text(), QStringLiteral("p/P15"));
  EXPECT_EQ(SubMenuSlot(14)->data().toInt(), 0);
  EXPECT_EQ(SubMenuSlot(14)->text(), QStringLiteral("p/P1"));
}

TEST_F(RecentMenu, NamesDifferingInCaseAreTwoEntriesAndOnlyTheCheckedOneShowsAMark) {
  AddRecent("/d/Case.oRd");
  AddRecent("/d/CASE.oRd");
  AddRecent("/d/Case.oRd");  // the first one again: exchanged to the newest place
  EXPECT_EQ(NbrRecents, 2);
  EXPECT_EQ(SubMenuSlot(0)->text(), QStringLiteral("d/Case.oRd"));
  EXPECT_EQ(SubMenuSlot(1)->text(), QStringLiteral("d/CASE.oRd"));

  // initStyleOption is reached through the submenu's TMarkMenu type, so the cast has to succeed
  // before any option is read.
  auto* menu = dynamic_cast<TMarkMenu*>(MenuOpenRecent()->menu());
  ASSERT_NE(menu, nullptr);
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    QStyleOptionMenuItem option;
    menu->initStyleOption(&option, SubMenuSlot(k));
    const bool marked = k == 0;
    EXPECT_EQ(SubMenuSlot(k)->isChecked(), marked);
    EXPECT_EQ(option.checked, marked);
    // An unchecked slot is drawn without a box.
    EXPECT_EQ(option.checkType, marked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable);
  }
  // After UnCheckRecentsMenus, even the newest slot loses its box, not only its check.
  UnCheckRecentsMenus();
  QStyleOptionMenuItem option;
  menu->initStyleOption(&option, SubMenuSlot(0));
  EXPECT_EQ(option.checkType, QStyleOptionMenuItem::NotCheckable);
}

TEST_F(RecentMenu, APathWithALineBreakIsNotRecorded) {
  AddRecent("/d/A.oRd");
  // The path with a line break is refused, so FilePathName keeps the single earlier entry.
  AddRecent("/d/bad\nname.oRd");
  EXPECT_EQ(NbrRecents, 1);
  EXPECT_EQ(FilePathName, QStringList({"/d/A.oRd"}));
}

TEST_F(RecentMenu, DeleteRecentRemovesAndClearsTheMarks) {
  AddRecent("/d/A.oRd");
  AddRecent("/d/B.oRd");
  // Removing an entry also clears the check marks, so the remaining slot is left unchecked.
  DeleteRecent("/d/B.oRd");
  EXPECT_EQ(NbrRecents, 1);
  EXPECT_EQ(SubMenuSlot(0)->text(), QStringLiteral("d/A.oRd"));
  EXPECT_FALSE(SubMenuSlot(0)->isChecked());
  DeleteRecent("/d/A.oRd");
  // With the last entry gone, the submenu hides just as it does for a list that was never filled.
  EXPECT_FALSE(MenuOpenRecent()->isVisible());
}

TEST_F(RecentMenu, AnUnresolvablePathIsRemovedWithItsMessage) {
  AddRecent("/d/A.oRd");
  AddRecent("/no/such/folder/B.oRd");
  AddRecent("/d/C.oRd");
  // Slot 1 shows B.
  DoMenuRecents(1);
  // B leaves both parallel lists, and the remaining entries keep their order.
  EXPECT_EQ(FilePathName, QStringList({"/d/A.oRd", "/d/C.oRd"}));
  EXPECT_EQ(FileSurName, QStringList({"d/A.oRd", "d/C.oRd"}));
  EXPECT_EQ(NbrRecents, 2);
  ASSERT_FALSE(fake.messages->shown.empty());
  // The message names the missing file by its caption, folder/B.oRd.
  EXPECT_EQ(fake.messages->shown.front().text,
            QStringLiteral("Le fichier folder/B.oRd n'existe plus à l'adresse indiquée"));
  // No slot is left checked after the removal.
  for (int k = 0; k < 15; ++k) EXPECT_FALSE(SubMenuSlot(k)->isChecked()) << k;
}

TEST_F(RecentMenu, ACancelledSaveQuestionOpensNothingAndKeepsTheList) {
  QTemporaryDir dir;
  const QString path = dir.filePath("kept.oRd");
  AddRecent(path);
  AddRecent("/d/Other.oRd");
  // With unsaved changes, opening another file first asks whether to save, and the fake answers
  // from saveAnswers with Cancel.
  app.SomeThingHasChanged = true;
  fake.messages->saveAnswers = {platform::SaveAnswer::Cancel};
  DoMenuRecents(1);  // kept.oRd, which does not exist but whose folder does
  // The folder exists, so the entry is not dropped. Cancel opens nothing and leaves the change
  // flag set, and the save question is the one box shown.
  EXPECT_EQ(NbrRecents, 2);
  EXPECT_TRUE(app.SomeThingHasChanged);
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::SaveQuestion);
}

TEST_F(RecentMenu, CaptionsFollowTheLanguageAndAnOtherIndexChangesNothing) {
  struct Case {
    int langage;
    const char* open;
    const char* suppress;
  };
  const Case cases[] = {
      {1, "Ouvrir récents...", "Effacer les entrées de fichiers récents"},
      {7, "Ouvrir récents...", "Effacer les entrées de fichiers récents"},
      {2, "Zuletzt geöffnete...", "Löschen Sie die Einträge der zuletzt Dateien"},
      {0, "Open recents...", "Delete recents files entries"},
  };
  // Index 7 comes right after index 1, and the captions stay French, so an index without captions
  // of its own leaves the current ones. The order of the rows therefore matters.
  for (const Case& c : cases) {
    RovezBasic::Langage = c.langage;
    SetLangageRecent();
    EXPECT_EQ(MenuOpenRecent()->text(), QString::fromUtf8(c.open)) << c.langage;
    EXPECT_EQ(MenuSuppress()->text(), QString::fromUtf8(c.suppress)) << c.langage;
  }
}
