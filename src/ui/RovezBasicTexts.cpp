#include "ui/RovezBasicTexts.h"

#include "ui/RovezBasic.h"

namespace RovezBasic {
namespace {

QString lines(std::initializer_list<const char16_t*> parts) {
  QString out;
  bool first = true;
  for (const char16_t* p : parts) {
    if (!first) out += QLatin1Char('\n');
    out += QString::fromUtf16(p);
    first = false;
  }
  return out;
}

LanguageTexts english() {
  LanguageTexts t;
  t.FichierMenu = QStringLiteral("File");
  t.FilePrtOptions = QStringLiteral("Printer options...");
  t.EditMenu = QStringLiteral("Edit");
  t.EditUndo = QStringLiteral("Undo");
  t.EditCut = QStringLiteral("Cut");
  t.EditCopy = QStringLiteral("Copy");
  t.EditPaste = QStringLiteral("Paste");
  t.EditEffacer = QStringLiteral("Clear");
  t.EditSelectAll = QStringLiteral("Select All");
  t.AideMenu = QStringLiteral("Help");
  t.MenuTools = QStringLiteral("Tools");
  t.MenuShowHideTools = QStringLiteral("Show tools");
  t.AidePreferences = QStringLiteral("Preferences...");
  t.AideHelp = QStringLiteral("Ordinata help...");
  t.StrOk = QStringLiteral("Ok");
  t.StrCancel = QStringLiteral("Cancel");
  t.LastWarningBeforeLiving = QStringLiteral("Do you want to save your changes ?");
  t.StrNoSaveWarning = QStringLiteral("If you don't save, your changes will be lost.");
  t.StrSave = QStringLiteral("Save");
  t.StrNoSave = QStringLiteral("Don’t Save");
  t.Warning = QStringLiteral("Warning");
  t.StrDestDoesNotExistError = QStringLiteral("Destination does not exist");
  t.StrFileNotFound = QStringLiteral("File not found");
  t.StrAccessDenied = QStringLiteral("Access denied. Adjust your access right in folder ");
  t.StrNotEnoughMemory = QStringLiteral("Out of memory");
  t.StrFileInUse = QStringLiteral("File in use");
  t.StrInvalidName = QStringLiteral("Invalid name");
  t.UnKnownError = QStringLiteral("Unknown error I/O ");
  t.ReadFileError = QStringLiteral("Read error.");
  t.WriteFileError = QStringLiteral("Write error.");
  t.UnableToOpenFile = QStringLiteral("Unable to find file ");
  t.LookFileOnTheWeb = QStringLiteral("Try to locate the file on the web.");
  t.StrWelcome = QStringLiteral("Wellcome in");
  t.StrToStart = QStringLiteral("Click in the window to start...");
  t.PrefsDlgTitle = QStringLiteral("Preferences");
  t.STLangageText = QStringLiteral("Langage choice");
  t.AutomaticLangage = QStringLiteral("Automatic");
  t.EnglishLangage = QStringLiteral("English");
  t.FrenchLangage = QStringLiteral("French");
  t.GermanLangage = QStringLiteral("German");
  t.AboutDlgTitle = QStringLiteral("About ");
  t.STVersionText = QStringLiteral("Version ");
  t.STLocalIPText = QStringLiteral("Local IP adress");
  t.STUpdateText = QStringLiteral("For updates, visit the site:");
  t.AboutStr = lines({u"     Ordinata is a graphic computer.", u"     Type F1 for access",
                      u"to the help file.", u"     Modification date: February 2, 2012",
                      u"     Creation date     : September 17, 2010"});
  t.STemailTo = QStringLiteral("Suggestions and comments, write to:");
  t.HelpDocument = QStringLiteral("English.pdf");
  return t;
}

LanguageTexts french() {
  LanguageTexts t;
  t.FichierMenu = QStringLiteral("&Fichier");
  t.FilePrtOptions = QStringLiteral("Mise en page...");
  t.EditMenu = QStringLiteral("Édition");
  t.EditUndo = QStringLiteral("Annuler");
  t.EditCut = QStringLiteral("Couper");
  t.EditCopy = QStringLiteral("Copier");
  t.EditPaste = QStringLiteral("Coller");
  t.EditEffacer = QStringLiteral("Effacer");
  t.EditSelectAll = QStringLiteral("Tout Sélectionner");
  t.AideMenu = QStringLiteral("Aide");
  t.MenuTools = QStringLiteral("Outils");
  t.MenuShowHideTools = QStringLiteral("Montrer les outils");
  t.AidePreferences = QStringLiteral("Préférences...");
  t.AideHelp = QStringLiteral("Aide de Ordinata...");
  t.StrOk = QStringLiteral("Ok");
  t.StrCancel = QStringLiteral("Annuler");
  t.LastWarningBeforeLiving = QStringLiteral("Voulez-vous enregistrer vos modifications ?");
  t.StrNoSaveWarning =
      QStringLiteral("Si vous n'enregistrez pas, vos modifications seront perdues.");
  t.StrSave = QStringLiteral("Enregistrer");
  t.StrNoSave = QStringLiteral("Ne pas enregistrer");
  t.Warning = QStringLiteral("Attention");
  t.StrDestDoesNotExistError = QStringLiteral("La destination n'existe pas");
  t.StrFileNotFound = QStringLiteral("Fichier introuvable");
  t.StrAccessDenied =
      QStringLiteral("Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ");
  t.StrNotEnoughMemory = QStringLiteral("Mémoire insuffisante");
  t.StrFileInUse = QStringLiteral("Fichier en cours d'utilisation");
  t.StrInvalidName = QStringLiteral("Nom invalide");
  t.UnKnownError = QStringLiteral("Erreur inconnue E/S ");
  t.ReadFileError = QStringLiteral("Erreur de lecture.");
  t.WriteFileError = QStringLiteral("Erreur d'écriture.");
  t.UnableToOpenFile = QStringLiteral("Impossible de trouver le fichier ");
  t.LookFileOnTheWeb = QStringLiteral("Essai pour localiser le fichier sur le web.");
  t.StrWelcome = QStringLiteral("Bienvenue dans");
  t.StrToStart = QStringLiteral("Cliquez dans la fenêtre pour démarrer...");
  t.PrefsDlgTitle = QStringLiteral("Préférences");
  t.STLangageText = QStringLiteral("Choix du langage");
  t.AutomaticLangage = QStringLiteral("Automatique");
  t.EnglishLangage = QStringLiteral("Anglais");
  t.FrenchLangage = QStringLiteral("Français");
  t.GermanLangage = QStringLiteral("Allemand");
  t.AboutDlgTitle = QStringLiteral("À propos de ");
  t.STVersionText = QStringLiteral("Version ");
  t.STLocalIPText = QStringLiteral("Adresse IP locale");
  t.STUpdateText = QStringLiteral("Pour les mises à jour visiter le site:");
  t.AboutStr = lines({u"     Ordinata est un calculateur graphique.", u"     Tapez F1 fpour accéder",
                      u"au fichier d'aide.", u"     Date de modification: 2 février 2012",
                      u"     Date de création       : 17 septembre 2010"});
  t.STemailTo = QStringLiteral("Suggestions et remarques, écrivez à:");
  t.HelpDocument = QStringLiteral("French.pdf");
  return t;
}

LanguageTexts german() {
  LanguageTexts t;
  t.FichierMenu = QStringLiteral("Ablage");
  t.FilePrtOptions = QStringLiteral("Papierformat ...");
  t.EditMenu = QStringLiteral("Bearbeiten");
  t.EditUndo = QStringLiteral("Widerrufen");
  t.EditCut = QStringLiteral("Ausschneiden");
  t.EditCopy = QStringLiteral("Kopieren");
  t.EditPaste = QStringLiteral("Einsetzen");
  t.EditEffacer = QStringLiteral("Löschen");
  t.EditSelectAll = QStringLiteral("Alles auswählen");
  t.AideMenu = QStringLiteral("Hilfe");
  t.MenuTools = QStringLiteral("Werkzeuge");
  t.MenuShowHideTools = QStringLiteral("Werkzeugepalette einblenden");
  t.AidePreferences = QStringLiteral("Einstellungen ...");
  t.AideHelp = QStringLiteral("Hilfe Ordinata...");
  t.StrOk = QStringLiteral("Ok");
  t.StrCancel = QStringLiteral("Abbrechen");
  t.LastWarningBeforeLiving = QStringLiteral("Sie wollen um die Änderungen zu sichern ?");
  t.StrNoSaveWarning = QStringLiteral("Wenn Sie nicht sichern, gehen Ihre Änderungen verloren.");
  t.StrSave = QStringLiteral("Sichern");
  t.StrNoSave = QStringLiteral("Nicht sichern");
  t.Warning = QStringLiteral("Warnung");
  t.StrDestDoesNotExistError = QStringLiteral("Das Ziel ist nicht vorhanden");
  t.StrFileNotFound = QStringLiteral("Datei nicht gefunden");
  t.StrAccessDenied =
      QStringLiteral("Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis");
  t.StrNotEnoughMemory = QStringLiteral("Nicht genügend Speicher");
  t.StrFileInUse = QStringLiteral("Datei wird verwendet");
  t.StrInvalidName = QStringLiteral("Ungültiger Name");
  t.UnKnownError = QStringLiteral("Unbekannter Fehler I / O");
  t.ReadFileError = QStringLiteral("Fehler beim Lesen.");
  t.WriteFileError = QStringLiteral("Fehler beim Schreiben.");
  t.UnableToOpenFile = QStringLiteral("Datei nicht gefunden");
  t.LookFileOnTheWeb = QStringLiteral("Versuch, um die Datei auf dem Web.");
  t.StrWelcome = QStringLiteral("Willkommen");
  t.StrToStart = QStringLiteral("Klicken Sie im Fenster zu starten ...");
  t.PrefsDlgTitle = QStringLiteral("Einstellungen");
  t.STLangageText = QStringLiteral("Auswahl der Sprache");
  t.AutomaticLangage = QStringLiteral("Automatik");
  t.EnglishLangage = QStringLiteral("Englisch");
  t.FrenchLangage = QStringLiteral("Französisch");
  t.GermanLangage = QStringLiteral("Deutsch");
  t.AboutDlgTitle = QStringLiteral("Über ");
  t.STVersionText = QStringLiteral("Version");
  t.STLocalIPText = QStringLiteral("lokale IP-Adresse");
  t.STUpdateText = QStringLiteral("Für die Aktualisierung besuchen der Website:");
  t.AboutStr = lines({u"   Ordinata ist ein Grafik-Computer.", u"   Geben Sie F1 für Zugriff",
                      u"in der Hilfe.", u"", u"Datum der Änderung: 2. Februar 2012",
                      u"Erstellt: 17. September 2010"});
  t.STemailTo = QStringLiteral("Anregungen und Anmerkungen schreiben Sie bitte an:");
  t.HelpDocument = QStringLiteral("German.pdf");
  return t;
}

}  // namespace

const LanguageTexts* TextsFor(std::int32_t langage) {
  static const LanguageTexts all[3] = {english(), french(), german()};
  if (langage < 0 || langage > 2) return nullptr;
  return &all[langage];
}

QString AboutTitle() { return AboutDlgTitle + kProductName + QStringLiteral("..."); }

}  // namespace RovezBasic
