/*
 * Describes the four menus as static row tables, each built on its first request and kept for the
 * run. Every row names its parent, and each parent row comes before its children, since buildMenu
 * finds parents among the menus it has already built. The names are the keys that the accessors,
 * the menu dispatch and the Edit command table look up, so each must be unique in the bar.
 */
#include "ui/MenuTree.h"

namespace {

// Order: the File title, Open, the recent submenu, its fifteen slots, then its separator and
// Delete recents, then the remaining File items.
std::vector<MenuRow> makeFileRows() {
  std::vector<MenuRow> rows = {
      {"", "FichierMenu", MenuKind::Menu, QStringLiteral("&Fichier"), ""},
      {"FichierMenu", "MenuOpen", MenuKind::Plain, QStringLiteral("Open"), "Cmd+O"},
      {"FichierMenu", "MenuOpenRecent", MenuKind::Submenu, QStringLiteral("Open recents"), ""},
  };
  // MenuRow stores names as const char*, so the slot names must be string literals that outlive
  // the rows; a name built per loop step would leave a dangling pointer.
  static const char* const slotNames[15] = {"SubMenu0",  "SubMenu1",  "SubMenu2",  "SubMenu3",
                                        "SubMenu4",  "SubMenu5",  "SubMenu6",  "SubMenu7",
                                        "SubMenu8",  "SubMenu9",  "SubMenu10", "SubMenu11",
                                        "SubMenu12", "SubMenu13", "SubMenu14"};
  for (int k = 0; k < 15; ++k)
    rows.push_back({"MenuOpenRecent", slotNames[k], MenuKind::Plain,
                    QStringLiteral("M") + QString::number(k), ""});
  // Appended after the slots so that the separator and Delete recents come last inside the recent
  // submenu.
  rows.insert(rows.end(), {
      {"MenuOpenRecent", "UntitledSeparator", MenuKind::Separator, QStringLiteral("-"), ""},
      {"MenuOpenRecent", "MenuSuppress", MenuKind::Plain, QStringLiteral("Delete recents"), ""},
      {"FichierMenu", "MenuSave", MenuKind::Plain, QStringLiteral("Save"), "Cmd+S"},
      {"FichierMenu", "MenuSaveAs", MenuKind::Plain, QStringLiteral("Save As..."), "Cmd+Shift+S"},
      {"FichierMenu", "MenuSaveCSV", MenuKind::Plain, QStringLiteral("Save table As CVS File..."), ""},
      {"FichierMenu", "MenuSavePict", MenuKind::Plain, QStringLiteral("Save picture As .jpg"), ""},
      {"FichierMenu", "UntitledSeparator1", MenuKind::Separator, QStringLiteral("-"), ""},
      {"FichierMenu", "FilePrtOptions", MenuKind::Plain, QStringLiteral("Mise en page..."), ""},
      {"FichierMenu", "MenuPrintPicture", MenuKind::Plain, QStringLiteral("Imprimer l'image"), ""},
      {"FichierMenu", "MenuPrintTable", MenuKind::Plain, QStringLiteral("Imprimer la table"), ""},
      {"FichierMenu", "FileQuit", MenuKind::Quit, QStringLiteral("Quitter"), "Cmd+Q"},
  });
  return rows;
}

}  // namespace

const std::vector<MenuRow>& FileMenuRows() {
  // Built once on first call; the returned reference stays valid for the run.
  static const std::vector<MenuRow> rows = makeFileRows();
  return rows;
}

const std::vector<MenuRow>& EditMenuRows() {
  static const std::vector<MenuRow> rows = {
      {"", "EditMenu", MenuKind::Menu, QStringLiteral("Édition"), ""},
      {"EditMenu", "EditUndo", MenuKind::Plain, QStringLiteral("Annuler"), "Cmd+Z"},
      {"EditMenu", "UntitledMenu1", MenuKind::Separator, QStringLiteral("-"), ""},
      {"EditMenu", "EditCut", MenuKind::Plain, QStringLiteral("Couper"), "Cmd+X"},
      {"EditMenu", "EditCopy", MenuKind::Plain, QStringLiteral("&Copier"), "Cmd+C"},
      {"EditMenu", "EditPaste", MenuKind::Plain, QStringLiteral("Coller"), "Cmd+V"},
      {"EditMenu", "EditEffacer", MenuKind::Plain, QStringLiteral("Effacer"), ""},
      {"EditMenu", "UntitledMenu0", MenuKind::Separator, QStringLiteral("-"), ""},
      {"EditMenu", "EditSelectAll", MenuKind::Plain, QStringLiteral("Tout Sélectionner"), "Cmd+A"},
  };
  return rows;
}

const std::vector<MenuRow>& ToolsMenuRows() {
  static const std::vector<MenuRow> rows = {
      {"", "MenuTools", MenuKind::Menu, QStringLiteral("Tools"), ""},
      {"MenuTools", "MenuShowHideTools", MenuKind::Plain, QStringLiteral("Show tools"), ""},
  };
  return rows;
}

const std::vector<MenuRow>& HelpMenuRows() {
  static const std::vector<MenuRow> rows = {
      {"", "AideMenu", MenuKind::Menu, QStringLiteral("Aide"), ""},
      {"AideMenu", "AideHelp", MenuKind::Plain, QStringLiteral("Aide de Fenestrix..."), "F1"},
      {"AideMenu", "AidePreferences", MenuKind::Preferences, QStringLiteral("Préférences..."), ""},
      {"AideMenu", "UntitledSeparator0", MenuKind::Separator, QStringLiteral("-"), ""},
      {"AideMenu", "AideApropos", MenuKind::AppMenu, QStringLiteral("À propos..."), ""},
      {"AideMenu", "MenuCheckUpdate", MenuKind::AppMenu, QStringLiteral("Check Update"), ""},
  };
  return rows;
}

// Only a leading "Cmd" is replaced: replace(0, 3, "Ctrl") keeps the following plus, so "Cmd+O"
// becomes "Ctrl+O", while "F1" and "" come back unchanged.
QString PlatformShortcut(const char* designShortcut) {
  QString s = QString::fromLatin1(designShortcut);
  if (s.startsWith(QLatin1String("Cmd+"))) s.replace(0, 3, QStringLiteral("Ctrl"));
  return s;
}
