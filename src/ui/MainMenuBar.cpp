/*
 * Builds the menu bar from the row tables of MenuTree and gives access to its items by object
 * name. buildMenu turns each row into a menu, a TMarkMenu submenu, a separator or a command
 * action, and connects commands either to RunEditCommand, for the six Edit items, or to
 * RunMenuCommand by name. The bar lives behind a QPointer that becomes null when the bar is
 * deleted, so MainMenuBar builds a fresh bar on the next call. The item accessors and
 * SetDocumentItemCaptions look each item up anew on every call.
 */
#include "ui/MainMenuBar.h"

#include "platform/Guard.h"
#include "ui/MenuDispatch.h"
#include "ui/MenuTree.h"
#include "ui/Translated.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

#include <stdexcept>

namespace {

// Quit, Preferences and AppMenu items get a role that lets Qt place them in the platform's
// application menu; every other kind keeps NoRole.
QAction::MenuRole roleOf(MenuKind kind) {
  switch (kind) {
    case MenuKind::Quit: return QAction::QuitRole;
    case MenuKind::Preferences: return QAction::PreferencesRole;
    case MenuKind::AppMenu: return QAction::ApplicationSpecificRole;
    default: return QAction::NoRole;
  }
}

// A linear search of six rows; command is written only on a match, so the caller may read it only
// after a true result.
bool isEditItem(const QString& name, EditCommand* command) {
  static const struct {
    const char* name;
    EditCommand command;
  } table[] = {{"EditUndo", EditCommand::Undo},   {"EditCut", EditCommand::Cut},
               {"EditCopy", EditCommand::Copy},   {"EditPaste", EditCommand::Paste},
               {"EditEffacer", EditCommand::Clear}, {"EditSelectAll", EditCommand::SelectAll}};
  for (const auto& row : table) {
    if (name == QLatin1String(row.name)) {
      *command = row.command;
      return true;
    }
  }
  return false;
}

// What choosing an item does: the Edit items act on the focused text widget; every other
// command goes to the handler bound to the item's name.
void connectItem(QAction* action, const QString& name) {
  EditCommand command;
  if (isEditItem(name, &command)) {
    // The action is the context object, so the connection ends with the action; the focused widget
    // is read at trigger time, and a null or non-text focus just makes RunEditCommand return
    // false, which is ignored.
    QObject::connect(action, &QAction::triggered, action, platform::guarded("Edit menu", [command](bool) {
                       RunEditCommand(command, QApplication::focusWidget());
                     }));
    return;
  }
  // The name is copied into the lambda; a name with no bound handler makes RunMenuCommand return
  // nothing, and the result is dropped.
  QObject::connect(action, &QAction::triggered, action,
                   platform::guarded("menu command", [name](bool) { RunMenuCommand(name); }));
}

// Rows must come parent first: a row's parent is found by name among the menus already built,
// including submenus, and a missing one throws std::logic_error.
void buildMenu(TMainMenuBar& bar, const std::vector<MenuRow>& rows) {
  for (const MenuRow& row : rows) {
    const QString name = QString::fromLatin1(row.name);
    if (row.kind == MenuKind::Menu) {
      // Both the QMenu and its menu action get the name, so menu(name) finds the menu and
      // item(name) finds its action.
      QMenu* menu = bar.addMenu(row.caption);
      menu->setObjectName(name);
      menu->menuAction()->setObjectName(name);
      continue;
    }
    QMenu* parent = bar.menu(QString::fromLatin1(row.parent));
    if (!parent) throw std::logic_error("menu parent missing");
    if (row.kind == MenuKind::Submenu) {
      // A TMarkMenu, so the checkable recent slots show no empty check box while unchecked.
      auto* sub = new TMarkMenu(row.caption, parent);
      parent->addMenu(sub);
      sub->setObjectName(name);
      sub->menuAction()->setObjectName(name);
      continue;
    }
    // A separator's caption "-" is what makes it a separator; given as text, some styles
    // would print it as a section title.
    auto* action = new QAction(row.kind == MenuKind::Separator ? QString() : row.caption, parent);
    action->setObjectName(name);
    if (row.kind == MenuKind::Separator) {
      action->setSeparator(true);
    } else {
      action->setMenuRole(roleOf(row.kind));
      // An empty shortcut string gives an empty key sequence, that is no shortcut.
      action->setShortcut(QKeySequence(PlatformShortcut(row.shortcut), QKeySequence::PortableText));
      // The one bar serves the whole application: its shortcuts also work while another of
      // its windows (the graph window, which has no bar) is in front.
      action->setShortcutContext(Qt::ApplicationShortcut);
      // Only the recent slots carry a check mark.
      if (name.startsWith(QLatin1String("SubMenu"))) action->setCheckable(true);
      connectItem(action, name);
    }
    parent->addAction(action);
  }
}

// QPointer becomes null when the bar is deleted, for instance with the window that owns it, which
// is how MainMenuBar notices it must rebuild.
QPointer<TMainMenuBar>& barPointer() {
  static QPointer<TMainMenuBar> bar;
  return bar;
}

}  // namespace

// No parent at first; the four builders run in this order, which is the order of the menus in the
// bar: File, Edit, Tools, Help.
TMainMenuBar::TMainMenuBar() : QMenuBar(nullptr) {
  setObjectName(QStringLiteral("MainMenuBar"));
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled3();
}

void TMainMenuBar::Untitled0() { buildMenu(*this, FileMenuRows()); }
void TMainMenuBar::Untitled1() { buildMenu(*this, EditMenuRows()); }
void TMainMenuBar::Untitled2() { buildMenu(*this, ToolsMenuRows()); }
void TMainMenuBar::Untitled3() { buildMenu(*this, HelpMenuRows()); }

// The empty-name check is needed because findChild with an empty name matches any object, which
// would return the first action found.
QAction* TMainMenuBar::item(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  return findChild<QAction*>(name, Qt::FindChildrenRecursively);
}

QMenu* TMainMenuBar::menu(const QString& name) const {
  if (name.isEmpty()) return nullptr;
  return findChild<QMenu*>(name, Qt::FindChildrenRecursively);
}

TMainMenuBar& MainMenuBar() {
  auto& bar = barPointer();
  // Builds the bar on the first call and after any deletion of the previous one.
  if (!bar) bar = new TMainMenuBar();
  return *bar;
}

void DropUnownedMenuBar() {
  auto& bar = barPointer();
  // A bar with a parent belongs to its window and is left for that window to delete.
  if (bar && !bar->parent()) delete bar.data();
}

QAction* MenuItemNamed(const QString& name) { return MainMenuBar().item(name); }

// Each expansion defines an accessor that looks up the item whose name is the accessor's own, by
// stringizing the macro argument.
#define ORDINATA_MENU_ACCESSOR(NAME) \
  QAction* NAME() { return MenuItemNamed(QStringLiteral(#NAME)); }

ORDINATA_MENU_ACCESSOR(FichierMenu)
ORDINATA_MENU_ACCESSOR(MenuOpen)
ORDINATA_MENU_ACCESSOR(MenuOpenRecent)
ORDINATA_MENU_ACCESSOR(SubMenu0)
ORDINATA_MENU_ACCESSOR(SubMenu1)
ORDINATA_MENU_ACCESSOR(SubMenu2)
ORDINATA_MENU_ACCESSOR(SubMenu3)
ORDINATA_MENU_ACCESSOR(SubMenu4)
ORDINATA_MENU_ACCESSOR(SubMenu5)
ORDINATA_MENU_ACCESSOR(SubMenu6)
ORDINATA_MENU_ACCESSOR(SubMenu7)
ORDINATA_MENU_ACCESSOR(SubMenu8)
ORDINATA_MENU_ACCESSOR(SubMenu9)
ORDINATA_MENU_ACCESSOR(SubMenu10)
ORDINATA_MENU_ACCESSOR(SubMenu11)
ORDINATA_MENU_ACCESSOR(SubMenu12)
ORDINATA_MENU_ACCESSOR(SubMenu13)
ORDINATA_MENU_ACCESSOR(SubMenu14)
ORDINATA_MENU_ACCESSOR(UntitledSeparator)
ORDINATA_MENU_ACCESSOR(MenuSuppress)
ORDINATA_MENU_ACCESSOR(MenuSave)
ORDINATA_MENU_ACCESSOR(MenuSaveAs)
ORDINATA_MENU_ACCESSOR(MenuSaveCSV)
ORDINATA_MENU_ACCESSOR(MenuSavePict)
ORDINATA_MENU_ACCESSOR(FilePrtOptions)
ORDINATA_MENU_ACCESSOR(MenuPrintPicture)
ORDINATA_MENU_ACCESSOR(MenuPrintTable)
ORDINATA_MENU_ACCESSOR(EditMenu)
ORDINATA_MENU_ACCESSOR(EditUndo)
ORDINATA_MENU_ACCESSOR(EditCut)
ORDINATA_MENU_ACCESSOR(EditCopy)
ORDINATA_MENU_ACCESSOR(EditPaste)
ORDINATA_MENU_ACCESSOR(EditEffacer)
ORDINATA_MENU_ACCESSOR(EditSelectAll)
ORDINATA_MENU_ACCESSOR(MenuTools)
ORDINATA_MENU_ACCESSOR(MenuShowHideTools)
ORDINATA_MENU_ACCESSOR(AideMenu)
ORDINATA_MENU_ACCESSOR(AideHelp)
ORDINATA_MENU_ACCESSOR(AidePreferences)
ORDINATA_MENU_ACCESSOR(AideApropos)
ORDINATA_MENU_ACCESSOR(MenuCheckUpdate)

#undef ORDINATA_MENU_ACCESSOR

QAction* SubMenuSlot(int k) {
  // Slots run from 0 to 14, matching the fifteen SubMenu rows of the File menu.
  if (k < 0 || k > 14) return nullptr;
  return MenuItemNamed(QStringLiteral("SubMenu") + QString::number(k));
}

void SetDocumentItemCaptions(int langage) {
  // An index with no language changes nothing; otherwise each listed item gets its caption in that
  // language.
  const std::optional<lang::Language> language = lang::LanguageOf(langage);
  if (!language) return;
  static constexpr struct {
    QAction* (*item)();
    lang::Translated caption;
  } captions[] = {
      {MenuOpen, {u"Open", u"Ouvrir", u"Öffnen"}},
      {MenuSave, {u"Save", u"Enregistrer", u"Speichern"}},
      {MenuSaveAs, {u"Save As...", u"Enregistrer Sous...", u"Speichern under..."}},
      {MenuSaveCSV,
       {u"Save table As CSV File...",
        u"Enregistrer la table en fichier CSV...",
        u"Speichern Tabelle als CSV-Datei..."}},
      {MenuSavePict,
       {u"Save the Picture As (.jpg)...",
        u"Enregistrer l'image (.jpg)...",
        u"Bild speichern (.jpg)..."}},
      {MenuPrintPicture, {u"Print the picture", u"Imprimer l'image", u"Drucken des Bildes"}},
      {MenuPrintTable, {u"Print the table", u"Imprimer la table", u"Drucken der Tabelle"}},
  };
  // Each accessor is called at this point, so the current bar is used, and an item that is not
  // found is skipped.
  for (const auto& row : captions)
    if (QAction* item = row.item()) item->setText(row.caption.in(*language));
}
