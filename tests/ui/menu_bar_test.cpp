/*
 * Builds the main menu bar and flattens its action tree, depth first, into rows of parent,
 * position, name, kind, caption and shortcut. Those rows are compared with the designed tree one
 * by one. Other tests check that every item starts in the same state, that named accessors and
 * MenuItemNamed reach the same actions on the shared bar, and that triggering an item runs the
 * handler registered under its object name. They also check that the shared bar is rebuilt after
 * deletion and that its shortcuts work from any window.
 */
#include "ui/MainMenuBar.h"
#include "ui/MenuDispatch.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One row of the flattened tree, used for both expected and actual rows.
struct Expected {
  QString parent;
  int order;
  QString name;
  QString kind;  // menu, submenu, item, separator, quit, prefs, appmenu
  QString caption;
  QString shortcut;  // as Ctrl+... in portable text
};

QString kindOf(QAction* a) {
  // An action with a menu is a top-level menu when that menu's parent is a QMenuBar, otherwise a
  // submenu. Menus and separators are classified before roles, so a role on either is ignored.
  if (a->menu()) return a->parent() && qobject_cast<QMenuBar*>(a->menu()->parent()) ? "menu" : "submenu";
  if (a->isSeparator()) return "separator";
  switch (a->menuRole()) {
    case QAction::QuitRole: return "quit";
    case QAction::PreferencesRole: return "prefs";
    case QAction::ApplicationSpecificRole: return "appmenu";
    default: return "item";
  }
}

// Each action is listed before its submenu's children, and positions restart at 1 under each
// parent. A submenu's items therefore sit directly after its title row. Separators get "-" as
// caption, and shortcuts use portable text so the result does not depend on the platform.
void walk(const QString& parent, const QList<QAction*>& actions, std::vector<Expected>& out) {
  int order = 1;
  for (QAction* a : actions) {
    out.push_back({parent, order++, a->objectName(), kindOf(a),
                   a->isSeparator() ? QStringLiteral("-") : a->text(),
                   a->shortcut().toString(QKeySequence::PortableText)});
    if (a->menu()) walk(a->objectName(), a->menu()->actions(), out);
  }
}

std::vector<Expected> expectedTree() {
  std::vector<Expected> t = {
      {"", 1, "FichierMenu", "menu", "&Fichier", ""},
      {"FichierMenu", 1, "MenuOpen", "item", "Open", "Ctrl+O"},
      {"FichierMenu", 2, "MenuOpenRecent", "submenu", "Open recents", ""},
  };
  // The recent-files submenu has 15 slots, SubMenu0 to SubMenu14, captioned M0 to M14 at positions
  // 1 to 15. The separator follows at 16.
  for (int k = 0; k < 15; ++k)
    t.push_back({"MenuOpenRecent", k + 1, QString("SubMenu%1").arg(k), "item", QString("M%1").arg(k), ""});
  const std::vector<Expected> rest = {
      {"MenuOpenRecent", 16, "UntitledSeparator", "separator", "-", ""},
      {"MenuOpenRecent", 17, "MenuSuppress", "item", "Delete recents", ""},
      {"FichierMenu", 3, "MenuSave", "item", "Save", "Ctrl+S"},
      {"FichierMenu", 4, "MenuSaveAs", "item", "Save As...", "Ctrl+Shift+S"},
      {"FichierMenu", 5, "MenuSaveCSV", "item", "Save table As CVS File...", ""},
      {"FichierMenu", 6, "MenuSavePict", "item", "Save picture As .jpg", ""},
      {"FichierMenu", 7, "UntitledSeparator1", "separator", "-", ""},
      {"FichierMenu", 8, "FilePrtOptions", "item", "Mise en page...", ""},
      {"FichierMenu", 9, "MenuPrintPicture", "item", "Imprimer l'image", ""},
      {"FichierMenu", 10, "MenuPrintTable", "item", "Imprimer la table", ""},
      {"FichierMenu", 11, "FileQuit", "quit", "Quitter", "Ctrl+Q"},
      {"", 2, "EditMenu", "menu", "Édition", ""},
      {"EditMenu", 1, "EditUndo", "item", "Annuler", "Ctrl+Z"},
      {"EditMenu", 2, "UntitledMenu1", "separator", "-", ""},
      {"EditMenu", 3, "EditCut", "item", "Couper", "Ctrl+X"},
      {"EditMenu", 4, "EditCopy", "item", "&Copier", "Ctrl+C"},
      {"EditMenu", 5, "EditPaste", "item", "Coller", "Ctrl+V"},
      {"EditMenu", 6, "EditEffacer", "item", "Effacer", ""},
      {"EditMenu", 7, "UntitledMenu0", "separator", "-", ""},
      {"EditMenu", 8, "EditSelectAll", "item", "Tout Sélectionner", "Ctrl+A"},
      {"", 3, "MenuTools", "menu", "Tools", ""},
      {"MenuTools", 1, "MenuShowHideTools", "item", "Show tools", ""},
      {"", 4, "AideMenu", "menu", "Aide", ""},
      {"AideMenu", 1, "AideHelp", "item", "Aide de Fenestrix...", "F1"},
      {"AideMenu", 2, "AidePreferences", "prefs", "Préférences...", ""},
      {"AideMenu", 3, "UntitledSeparator0", "separator", "-", ""},
      {"AideMenu", 4, "AideApropos", "appmenu", "À propos...", ""},
      {"AideMenu", 5, "MenuCheckUpdate", "appmenu", "Check Update", ""},
  };
  // The fixed rows are appended after the generated slots to keep the depth-first order.
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

}  // namespace

// A freshly built bar, independent of the shared one.
TEST(MenuBar, TreeMatchesTheDesignRowByRow) {
  // A bar of its own, so changes made to the shared bar by other tests cannot affect the
  // comparison.
  TMainMenuBar bar;
  std::vector<Expected> actual;
  walk(QString(), bar.actions(), actual);
  const auto expected = expectedTree();
  // Sizes are compared first so the loop below never indexes past either vector.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name.toStdString());
    EXPECT_EQ(actual[i].parent, expected[i].parent);
    EXPECT_EQ(actual[i].order, expected[i].order);
    EXPECT_EQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].kind, expected[i].kind);
    EXPECT_EQ(actual[i].caption, expected[i].caption);
    EXPECT_EQ(actual[i].shortcut, expected[i].shortcut);
  }
}

TEST(MenuBar, EveryItemStartsVisibleUncheckedWithoutTag) {
  TMainMenuBar bar;
  const auto all = bar.findChildren<QAction*>();
  // findChildren searches recursively and finds the items of every submenu. Unnamed actions are
  // skipped below, so only designed items are checked, and having no data means no tag.
  ASSERT_GE(all.size(), 46);
  for (QAction* a : all) {
    if (a->objectName().isEmpty()) continue;
    SCOPED_TRACE(a->objectName().toStdString());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isEnabled());
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(a->data().isValid());
  }
}

// Each of the 41 accessors returns the same action on every call, the same one that MenuItemNamed
// returns for its name. An unknown name gives null, and SubMenuSlot accepts only 0 to 14.
TEST(MenuBar, AccessorsReachTheSharedBarByName) {
  struct Row {
    QAction* (*accessor)();
    const char* name;
  };
  const Row rows[] = {
      {&FichierMenu, "FichierMenu"}, {&MenuOpen, "MenuOpen"}, {&MenuOpenRecent, "MenuOpenRecent"},
      {&SubMenu0, "SubMenu0"}, {&SubMenu1, "SubMenu1"}, {&SubMenu2, "SubMenu2"},
      {&SubMenu3, "SubMenu3"}, {&SubMenu4, "SubMenu4"}, {&SubMenu5, "SubMenu5"},
      {&SubMenu6, "SubMenu6"}, {&SubMenu7, "SubMenu7"}, {&SubMenu8, "SubMenu8"},
      {&SubMenu9, "SubMenu9"}, {&SubMenu10, "SubMenu10"}, {&SubMenu11, "SubMenu11"},
      {&SubMenu12, "SubMenu12"}, {&SubMenu13, "SubMenu13"}, {&SubMenu14, "SubMenu14"},
      {&UntitledSeparator, "UntitledSeparator"}, {&MenuSuppress, "MenuSuppress"},
      {&MenuSave, "MenuSave"}, {&MenuSaveAs, "MenuSaveAs"}, {&MenuSaveCSV, "MenuSaveCSV"},
      {&MenuSavePict, "MenuSavePict"}, {&FilePrtOptions, "FilePrtOptions"},
      {&MenuPrintPicture, "MenuPrintPicture"}, {&MenuPrintTable, "MenuPrintTable"},
      {&EditMenu, "EditMenu"}, {&EditUndo, "EditUndo"}, {&EditCut, "EditCut"},
      {&EditCopy, "EditCopy"}, {&EditPaste, "EditPaste"}, {&EditEffacer, "EditEffacer"},
      {&EditSelectAll, "EditSelectAll"}, {&MenuTools, "MenuTools"},
      {&MenuShowHideTools, "MenuShowHideTools"}, {&AideMenu, "AideMenu"},
      {&AideHelp, "AideHelp"}, {&AidePreferences, "AidePreferences"},
      {&AideApropos, "AideApropos"}, {&MenuCheckUpdate, "MenuCheckUpdate"},
  };
  // Keeps the table in step with the designed item count.
  ASSERT_EQ(std::size(rows), 41u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QAction* a = row.accessor();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(a, row.accessor());  // the same item at every call
    EXPECT_EQ(a, MenuItemNamed(QString::fromLatin1(row.name)));
  }
  EXPECT_EQ(MenuItemNamed(QStringLiteral("NoSuchItem")), nullptr);
  EXPECT_EQ(SubMenuSlot(15), nullptr);
  EXPECT_EQ(SubMenuSlot(-1), nullptr);
  EXPECT_EQ(SubMenuSlot(7), SubMenu7());
}

// Accessors and item() hand out the same QAction objects of the shared bar, so a change made
// through one is seen through all of them. The shared bar outlives the test, so every change is
// undone at the end.
TEST(MenuBar, ChangesThroughOneAccessorAreSeenThroughTheOtherAndInTheBar) {
  MenuSave()->setText(QStringLiteral("Sichern"));
  MenuSave()->setVisible(false);
  SubMenu3()->setChecked(true);
  SubMenu3()->setData(7);
  MenuTools()->setVisible(false);
  QAction* fromBar = MainMenuBar().item(QStringLiteral("MenuSave"));
  EXPECT_EQ(fromBar->text(), QStringLiteral("Sichern"));
  EXPECT_FALSE(fromBar->isVisible());
  EXPECT_TRUE(SubMenu3()->isChecked());
  EXPECT_EQ(SubMenu3()->data().toInt(), 7);
  // A menu title's action is what the bar shows: hiding it takes the menu out of the bar.
  EXPECT_TRUE(MainMenuBar().actions().contains(MenuTools()));
  EXPECT_FALSE(MenuTools()->isVisible());
  MenuSave()->setText(QStringLiteral("Save"));
  MenuSave()->setVisible(true);
  SubMenu3()->setChecked(false);
  SubMenu3()->setData(QVariant());
  MenuTools()->setVisible(true);
}

TEST(MenuBar, ItemsRunTheCommandBoundToTheirName) {
  // Handlers are looked up by object name. Clearing them before and after keeps handlers from
  // other tests from running. An item with no handler is triggered harmlessly.
  ClearMenuHandlers();
  int runs = 0;
  AddMenuHandler(QStringLiteral("MenuSaveCSV"), [&runs] {
    ++runs;
    return true;
  });
  TMainMenuBar bar;
  bar.item(QStringLiteral("MenuSaveCSV"))->trigger();
  bar.item(QStringLiteral("MenuOpen"))->trigger();  // nothing bound: nothing happens
  EXPECT_EQ(runs, 1);
  ClearMenuHandlers();
}

// Deleting the shared bar makes the next MainMenuBar() call build a fresh one. The accessors then
// point into that new bar, with its design captions.
TEST(MenuBar, ABarDeletedWithItsWindowIsBuiltAgain) {
  TMainMenuBar* first = &MainMenuBar();
  delete first;
  TMainMenuBar* second = &MainMenuBar();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(MenuSave(), nullptr);
  EXPECT_EQ(MenuSave()->text(), QStringLiteral("Save"));
}

// One menu bar serves the whole application: its shortcuts work from any of the program's
// windows (the graph window has no menu bar of its own), not only from the main window.
TEST(MenuBar, ShortcutsReachTheCommandsFromAnotherWindow) {
  // Ctrl+Q and Ctrl+S pressed in a second active window without a menu bar each run their handler
  // exactly once.
  ClearMenuHandlers();
  int quits = 0, saves = 0;
  AddMenuHandler(QStringLiteral("FileQuit"), [&quits] {
    ++quits;
    return true;
  });
  AddMenuHandler(QStringLiteral("MenuSave"), [&saves] {
    ++saves;
    return true;
  });
  QMainWindow main;
  // The bar is created with new because setMenuBar gives it to the main window, which deletes it.
  auto* bar = new TMainMenuBar();
  main.setMenuBar(bar);
  main.show();
  QWidget other;  // another top-level window of the program, without a menu bar
  other.resize(200, 100);
  other.show();
  other.activateWindow();
  // Waiting until the window is active makes the key clicks go to it rather than to the main
  // window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QTest::keyClick(&other, Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(saves, 1);
  ClearMenuHandlers();
}
