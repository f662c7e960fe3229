#pragma once
#include <QString>

#include <vector>

// The shape of the menu bar as data: every item in building order, with its parent.
enum class MenuKind {
  Menu,         // a menu title in the bar
  Submenu,      // a plain item holding a submenu (MenuOpenRecent)
  Plain,        // a command
  Separator,    // caption "-"
  Quit,         // the platform's quit command
  Preferences,  // the platform's preferences command
  AppMenu,      // an item the platform may move to the application's own menu
};

struct MenuRow {
  const char* parent;   // "" for a menu title
  const char* name;     // unique in the bar
  MenuKind kind;
  QString caption;      // starting caption
  const char* shortcut; // "Cmd+O", "Cmd+Shift+S", "F1" or ""; Cmd stands for Ctrl here
};

// The rows of one menu, title first, in the order the menu is built.
const std::vector<MenuRow>& FileMenuRows();
const std::vector<MenuRow>& EditMenuRows();
const std::vector<MenuRow>& ToolsMenuRows();
const std::vector<MenuRow>& HelpMenuRows();

// "Cmd+Shift+S" -> "Ctrl+Shift+S": the Command key of the shortcut tables is Ctrl here.
QString PlatformShortcut(const char* designShortcut);
