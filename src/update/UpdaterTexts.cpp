/*
 * Keeps the update layer's end-of-check texts in one table. Each row ties a member of UpdaterTexts
 * to its English, French and German words. UpdaterTextRows exposes that table as a read-only span.
 * UpdaterTextsFor builds a complete UpdaterTexts for every language from the same rows on its
 * first call and returns a reference into that set. Placeholders such as %1 and %2 stay in the
 * texts for callers to fill in.
 */
#include "update/UpdaterTexts.h"

#include <array>

namespace {

// Every text of UpdaterTexts, in English, French and German.
constexpr UpdaterTextRow kRows[] = {
    {&UpdaterTexts::newer,
     {u"A newer version %1 exists.",
      u"Une nouvelle version %1 existe.",
      u"Eine neuere Version %1 ist verfügbar."}},
    {&UpdaterTexts::newerExplanation,
     {u"You have version %2. The release page of version %1 tells what is new and where to get it.",
      u"Vous avez la version %2. La page de la version %1 dit ce qui est nouveau et où l'obtenir.",
      u"Sie haben Version %2. Die Seite der Version %1 beschreibt die Neuerungen und wo es sie gibt."}},
    {&UpdaterTexts::yourVersion,
     {u"You have version %1.",
      u"Vous avez la version %1.",
      u"Sie haben Version %1."}},
    {&UpdaterTexts::openReleasePage,
     {u"Open the release page",
      u"Ouvrir la page de la version",
      u"Versionsseite öffnen"}},
    {&UpdaterTexts::later, {u"Later", u"Plus tard", u"Später"}},
    {&UpdaterTexts::noBrowser,
     {u"No web browser could be opened. The release page is at:\n%1",
      u"Aucun navigateur web n'a pu être ouvert. La page de la version se trouve à :\n%1",
      u"Es konnte kein Webbrowser geöffnet werden. Die Versionsseite ist unter:\n%1"}},
    {&UpdaterTexts::upToDate,
     {u"You are up to date: version %1 is the newest version available.",
      u"Vous êtes à jour : la version %1 est la plus récente disponible.",
      u"Sie sind auf dem neuesten Stand: Version %1 ist die neueste verfügbare Version."}},
    {&UpdaterTexts::underWay,
     {u"A check for updates is already under way.",
      u"Une vérification des mises à jour est déjà en cours.",
      u"Eine Suche nach Updates läuft bereits."}},
    {&UpdaterTexts::failed,
     {u"The update information could not be read.",
      u"Les informations de mise à jour n'ont pas pu être lues.",
      u"Die Update-Informationen konnten nicht gelesen werden."}},
    {&UpdaterTexts::notHttps,
     {u"The update address is not an https address: %1",
      u"L'adresse des mises à jour n'est pas une adresse https : %1",
      u"Die Update-Adresse ist keine https-Adresse: %1"}},
    {&UpdaterTexts::insecureRedirect,
     {u"The server sent the check on to an address that is not https: %1",
      u"Le serveur a renvoyé la vérification vers une adresse qui n'est pas https : %1",
      u"Der Server hat die Prüfung an eine Adresse ohne https weitergeleitet: %1"}},
    {&UpdaterTexts::redirectLoop,
     {u"The server sent the check on too many times (a redirect loop).",
      u"Le serveur a renvoyé la vérification trop de fois (boucle de redirections).",
      u"Der Server hat die Prüfung zu oft weitergeleitet (Weiterleitungsschleife)."}},
    {&UpdaterTexts::unreachable,
     {u"The server could not be reached over the network.",
      u"Le serveur n'a pas pu être joint par le réseau.",
      u"Der Server war über das Netzwerk nicht erreichbar."}},
    {&UpdaterTexts::connectionFailed,
     {u"The connection to the server failed.",
      u"La connexion au serveur a échoué.",
      u"Die Verbindung zum Server ist fehlgeschlagen."}},
    {&UpdaterTexts::certificateRefused,
     {u"The server's certificate was refused: the connection is not secure.",
      u"Le certificat du serveur a été refusé : la connexion n'est pas sûre.",
      u"Das Zertifikat des Servers wurde abgelehnt: Die Verbindung ist nicht sicher."}},
    {&UpdaterTexts::tooLarge,
     {u"The update information is larger than the size limit.",
      u"Les informations de mise à jour dépassent la taille permise.",
      u"Die Update-Informationen sind größer als erlaubt."}},
    {&UpdaterTexts::timedOut,
     {u"The server did not answer in time.",
      u"Le serveur n'a pas répondu à temps.",
      u"Der Server hat nicht rechtzeitig geantwortet."}},
    {&UpdaterTexts::httpStatus,
     {u"The server answered with HTTP status %1.",
      u"Le serveur a répondu avec le statut HTTP %1.",
      u"Der Server antwortete mit dem HTTP-Status %1."}},
    {&UpdaterTexts::malformed,
     {u"The update information is not a valid feed (%1).",
      u"Les informations de mise à jour ne sont pas un flux valable (%1).",
      u"Die Update-Informationen sind kein gültiger Feed (%1)."}},
    {&UpdaterTexts::xmlErrorAtLine,
     {u"XML error at line %1",
      u"erreur XML à la ligne %1",
      u"XML-Fehler in Zeile %1"}},
    {&UpdaterTexts::declaresDtd,
     {u"the feed declares a DTD",
      u"le flux déclare une DTD",
      u"der Feed deklariert eine DTD"}},
    {&UpdaterTexts::notRss,
     {u"the feed is not an RSS document",
      u"le flux n'est pas un document RSS",
      u"der Feed ist kein RSS-Dokument"}},
    {&UpdaterTexts::noChannel,
     {u"the feed has no channel",
      u"le flux n'a pas de canal",
      u"der Feed hat keinen Kanal"}},
};

}  // namespace

// The span covers the same static array that UpdaterTextsFor builds from, so it stays valid for
// the whole run.
std::span<const UpdaterTextRow> UpdaterTextRows() { return kRows; }

const UpdaterTexts& UpdaterTextsFor(int langage) {
  // As a function-local static, the array is built once, on the first call, for all languages
  // together. C++ makes that first initialisation happen only once, even with concurrent callers.
  static const std::array<UpdaterTexts, lang::kLanguageCount> all = [] {
    std::array<UpdaterTexts, lang::kLanguageCount> texts;
    // The value from LanguageOf(k) is dereferenced without a check, so every index below
    // kLanguageCount must name a language.
    for (std::int32_t k = 0; k < lang::kLanguageCount; ++k)
      for (const UpdaterTextRow& row : kRows) texts[k].*row.text = row.words.in(*lang::LanguageOf(k));
    return texts;
  }();
  // An index that names no language falls back to Language::first(). For example, 7 gets the same
  // texts as index 0. The returned reference points into the static array and never dangles.
  return all[lang::LanguageOf(langage).value_or(lang::Language::first()).index()];
}
