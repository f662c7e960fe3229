/*
 * Holds every general text and menu caption in English, French and German, one row per
 * LanguageTexts member, each row pairing the member with its three translations. Translated checks
 * at compile time that every row gives exactly three non-empty texts, so a missing translation
 * stops the build instead of showing a blank. TextsFor turns the rows into one complete
 * LanguageTexts per language on first use and hands out pointers into that lasting array.
 * SetLangage copies from it into the RovezBasic variables and the menus.
 */
#include "ui/RovezBasicTexts.h"

#include "ui/RovezBasic.h"

namespace RovezBasic {

namespace {

// Every text of LanguageTexts, in English, French and German.
constexpr LanguageTextRow kRows[] = {
    {&LanguageTexts::FichierMenu, {u"File", u"&Fichier", u"Ablage"}},
    {&LanguageTexts::FilePrtOptions,
     {u"Printer options...",
      u"Mise en page...",
      u"Papierformat ..."}},
    {&LanguageTexts::EditMenu, {u"Edit", u"Édition", u"Bearbeiten"}},
    {&LanguageTexts::EditUndo, {u"Undo", u"Annuler", u"Widerrufen"}},
    {&LanguageTexts::EditCut, {u"Cut", u"Couper", u"Ausschneiden"}},
    {&LanguageTexts::EditCopy, {u"Copy", u"Copier", u"Kopieren"}},
    {&LanguageTexts::EditPaste, {u"Paste", u"Coller", u"Einsetzen"}},
    {&LanguageTexts::EditEffacer, {u"Clear", u"Effacer", u"Löschen"}},
    {&LanguageTexts::EditSelectAll, {u"Select All", u"Tout Sélectionner", u"Alles auswählen"}},
    {&LanguageTexts::AideMenu, {u"Help", u"Aide", u"Hilfe"}},
    {&LanguageTexts::MenuTools, {u"Tools", u"Outils", u"Werkzeuge"}},
    {&LanguageTexts::MenuShowHideTools,
     {u"Show tools",
      u"Montrer les outils",
      u"Werkzeugepalette einblenden"}},
    {&LanguageTexts::AidePreferences, {u"Preferences...", u"Préférences...", u"Einstellungen ..."}},
    {&LanguageTexts::AideHelp, {u"Ordinata help...", u"Aide de Ordinata...", u"Hilfe Ordinata..."}},
    {&LanguageTexts::StrOk, {u"Ok", u"Ok", u"Ok"}},
    {&LanguageTexts::StrCancel, {u"Cancel", u"Annuler", u"Abbrechen"}},
    {&LanguageTexts::LastWarningBeforeLiving,
     {u"Do you want to save your changes ?",
      u"Voulez-vous enregistrer vos modifications ?",
      u"Sie wollen um die Änderungen zu sichern ?"}},
    {&LanguageTexts::StrNoSaveWarning,
     {u"If you don't save, your changes will be lost.",
      u"Si vous n'enregistrez pas, vos modifications seront perdues.",
      u"Wenn Sie nicht sichern, gehen Ihre Änderungen verloren."}},
    {&LanguageTexts::StrSave, {u"Save", u"Enregistrer", u"Sichern"}},
    {&LanguageTexts::StrNoSave, {u"Don’t Save", u"Ne pas enregistrer", u"Nicht sichern"}},
    {&LanguageTexts::Warning, {u"Warning", u"Attention", u"Warnung"}},
    {&LanguageTexts::StrDestDoesNotExistError,
     {u"Destination does not exist",
      u"La destination n'existe pas",
      u"Das Ziel ist nicht vorhanden"}},
    {&LanguageTexts::StrFileNotFound,
     {u"File not found",
      u"Fichier introuvable",
      u"Datei nicht gefunden"}},
    {&LanguageTexts::StrAccessDenied,
     {u"Access denied. Adjust your access right in folder ",
      u"Accès non autorisé. Ajuster vos droits d'accés dans le répertoire ",
      u"Zugriff verweigert. Anpassen der Zugriffsberechtigungen in das Verzeichnis"}},
    {&LanguageTexts::StrNotEnoughMemory,
     {u"Out of memory",
      u"Mémoire insuffisante",
      u"Nicht genügend Speicher"}},
    {&LanguageTexts::StrFileInUse,
     {u"File in use",
      u"Fichier en cours d'utilisation",
      u"Datei wird verwendet"}},
    {&LanguageTexts::StrInvalidName, {u"Invalid name", u"Nom invalide", u"Ungültiger Name"}},
    {&LanguageTexts::UnKnownError,
     {u"Unknown error I/O ",
      u"Erreur inconnue E/S ",
      u"Unbekannter Fehler I / O"}},
    {&LanguageTexts::ReadFileError, {u"Read error.", u"Erreur de lecture.", u"Fehler beim Lesen."}},
    {&LanguageTexts::WriteFileError,
     {u"Write error.",
      u"Erreur d'écriture.",
      u"Fehler beim Schreiben."}},
    {&LanguageTexts::UnableToOpenFile,
     {u"Unable to find file ",
      u"Impossible de trouver le fichier ",
      u"Datei nicht gefunden"}},
    {&LanguageTexts::LookFileOnTheWeb,
     {u"Try to locate the file on the web.",
      u"Essai pour localiser le fichier sur le web.",
      u"Versuch, um die Datei auf dem Web."}},
    {&LanguageTexts::StrWelcome, {u"Wellcome in", u"Bienvenue dans", u"Willkommen"}},
    {&LanguageTexts::StrToStart,
     {u"Click in the window to start...",
      u"Cliquez dans la fenêtre pour démarrer...",
      u"Klicken Sie im Fenster zu starten ..."}},
    {&LanguageTexts::PrefsDlgTitle, {u"Preferences", u"Préférences", u"Einstellungen"}},
    {&LanguageTexts::STLangageText,
     {u"Langage choice",
      u"Choix du langage",
      u"Auswahl der Sprache"}},
    {&LanguageTexts::AutomaticLangage, {u"Automatic", u"Automatique", u"Automatik"}},
    {&LanguageTexts::EnglishLangage, {u"English", u"Anglais", u"Englisch"}},
    {&LanguageTexts::FrenchLangage, {u"French", u"Français", u"Französisch"}},
    {&LanguageTexts::GermanLangage, {u"German", u"Allemand", u"Deutsch"}},
    {&LanguageTexts::AboutDlgTitle, {u"About ", u"À propos de ", u"Über "}},
    {&LanguageTexts::STVersionText, {u"Version ", u"Version ", u"Version"}},
    {&LanguageTexts::STLocalIPText,
     {u"Local IP adress",
      u"Adresse IP locale",
      u"lokale IP-Adresse"}},
    {&LanguageTexts::STUpdateText,
     {u"For updates, visit the site:",
      u"Pour les mises à jour visiter le site:",
      u"Für die Aktualisierung besuchen der Website:"}},
    {&LanguageTexts::AboutStr,
     {u"     Ordinata is a graphic computer.\n"
      u"     Type F1 for access\n"
      u"to the help file.\n"
      u"     Modification date: February 2, 2012\n"
      u"     Creation date     : September 17, 2010",
      u"     Ordinata est un calculateur graphique.\n"
      u"     Tapez F1 fpour accéder\n"
      u"au fichier d'aide.\n"
      u"     Date de modification: 2 février 2012\n"
      u"     Date de création       : 17 septembre 2010",
      u"   Ordinata ist ein Grafik-Computer.\n"
      u"   Geben Sie F1 für Zugriff\n"
      u"in der Hilfe.\n"
      u"\n"
      u"Datum der Änderung: 2. Februar 2012\n"
      u"Erstellt: 17. September 2010"}},
    {&LanguageTexts::STemailTo,
     {u"Suggestions and comments, write to:",
      u"Suggestions et remarques, écrivez à:",
      u"Anregungen und Anmerkungen schreiben Sie bitte an:"}},
    {&LanguageTexts::HelpDocument, {u"English.pdf", u"French.pdf", u"German.pdf"}},
};

}  // namespace

// Returns a view of the same static table TextsFor reads; it stays valid for the whole run, so
// callers can walk it to check or list the texts.
std::span<const LanguageTextRow> LanguageTextRows() { return kRows; }

const LanguageTexts* TextsFor(std::int32_t langage) {
  // Built once, on the first call. For each language index 0 to 2, every row writes its text into
  // that language's struct, so each struct has all its members set, since every LanguageTexts
  // member has a row. A second row for the same member would overwrite the first.
  static const auto all = lang::TextsInEveryLanguage<LanguageTexts>(kRows);
  // Indexes below 0 or from 3 up name no language and give nullptr; SetLangage then leaves every
  // text and caption as it was.
  const std::optional<lang::Language> language = lang::LanguageOf(langage);
  // The pointer stays valid for the rest of the program; for Langage 1 it is the French struct,
  // whose FichierMenu is "&Fichier".
  return language ? &all[language->index()] : nullptr;
}

// Reads the global AboutDlgTitle, not the table, so the caller must set it first: with the English
// title this gives "About " followed by the product name and "...". Before any language is applied
// the title is empty, and only the product name with "..." remains.
QString AboutTitle() { return AboutDlgTitle + kProductName + QStringLiteral("..."); }

}  // namespace RovezBasic
