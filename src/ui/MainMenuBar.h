#pragma once
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <QStyleOptionMenuItem>

class QAction;
class QMenu;

// The one menu bar: File, Edit, Tools, Help, built once with every item, its starting caption
// and shortcut. Afterwards the program changes only an item's caption, visibility, check mark and
// tag, reaching it by name through the accessors below.
//
// Item handle: every accessor returns the item's QAction*, or nullptr when no item bears the
// name. For a menu or submenu (FichierMenu, MenuOpenRecent, EditMenu, MenuTools, AideMenu) it
// is the menu's own action (QMenu::menuAction()), so one type serves every item:
//   caption     action->setText(...) / text()
//   visibility  action->setVisible(...) / isVisible()      (items are never disabled)
//   check mark  action->setChecked(...) / isChecked()      (the recent slots SubMenu0..14 are
//               the checkable items)
//   tag         action->setData(QVariant) / data()         (the recent slots carry an int)
//   shortcut    action->shortcut()                          (never changed after building)
// The item's name is the action's objectName(). A separator (caption "-") is an action with
// isSeparator() set and no text.
//
// Ownership: on Linux a QMenuBar belongs to one window. The application installs the bar on
// the main window as it is made (TMW::showMenuBar, see WindowWiring.h); QMainWindow then owns it. If that window is deleted
// the bar goes with it, and the next call of MainMenuBar() builds a fresh one (commands stay
// bound: they are dispatched by item name, see MenuDispatch.h).
class TMainMenuBar : public QMenuBar {
  Q_OBJECT
public:
  TMainMenuBar();

  void Untitled0();  // File
  void Untitled1();  // Edit
  void Untitled2();  // Tools
  void Untitled3();  // Help

  // The item of this name anywhere in the bar, or nullptr.
  QAction* item(const QString& name) const;
  // The menu of this name (a menu title or the recent submenu), or nullptr.
  QMenu* menu(const QString& name) const;
};

// The one menu bar, built on first use.
TMainMenuBar& MainMenuBar();
// Deletes the bar when no window owns it, so that its next use builds it anew (tests).
void DropUnownedMenuBar();

// The captions of the File menu's document, export and print items in language 0 (English),
// 1 (French) or 2 (German); another index changes nothing. Set with the computation's texts.
void SetDocumentItemCaptions(int langage);

// The item of this name in MainMenuBar(), or nullptr.
QAction* MenuItemNamed(const QString& name);

// Item accessors, one per item that code touches.
QAction* FichierMenu();
QAction* MenuOpen();
QAction* MenuOpenRecent();
QAction* SubMenu0();
QAction* SubMenu1();
QAction* SubMenu2();
QAction* SubMenu3();
QAction* SubMenu4();
QAction* SubMenu5();
QAction* SubMenu6();
QAction* SubMenu7();
QAction* SubMenu8();
QAction* SubMenu9();
QAction* SubMenu10();
QAction* SubMenu11();
QAction* SubMenu12();
QAction* SubMenu13();
QAction* SubMenu14();
QAction* UntitledSeparator();
QAction* MenuSuppress();
QAction* MenuSave();
QAction* MenuSaveAs();
QAction* MenuSaveCSV();
QAction* MenuSavePict();
QAction* FilePrtOptions();
QAction* MenuPrintPicture();
QAction* MenuPrintTable();
QAction* EditMenu();
QAction* EditUndo();
QAction* EditCut();
QAction* EditCopy();
QAction* EditPaste();
QAction* EditEffacer();
QAction* EditSelectAll();
QAction* MenuTools();
QAction* MenuShowHideTools();
QAction* AideMenu();
QAction* AideHelp();
QAction* AidePreferences();
QAction* AideApropos();
QAction* MenuCheckUpdate();

// Recent slot k (0..14) by number, or nullptr outside that range.
QAction* SubMenuSlot(int k);

class QWidget;

// The Edit menu's commands, carried out on the text field or text area that has the focus.
enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Runs the command on target when it is a text widget (QLineEdit, QPlainTextEdit, QTextEdit);
// returns false when target is none of them. Clear deletes the selection only.
bool RunEditCommand(EditCommand command, QWidget* target);

// A submenu whose checkable items show a mark when checked and nothing when not: the styles
// would draw an empty box beside every unchecked one. The column of the mark stays, so the
// captions line up.
class TMarkMenu : public QMenu {
  Q_OBJECT
public:
  TMarkMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
    QMenu::initStyleOption(option, action);
    if (!option->checked) option->checkType = QStyleOptionMenuItem::NotCheckable;
  }
};
