#include "update/UpdaterTexts.h"

const UpdaterTexts& UpdaterTextsFor(int langage) {
  static const UpdaterTexts all[3] = {
      {u"A newer version %1 exists.",
       u"You have version %2. The release page of version %1 tells what is new and where to get it.",
       u"Open the release page", u"Later",
       u"You are up to date: version %1 is the newest version available.",
       u"The update information could not be read.",
       u"The update address is not an https address: %1",
       u"The server sent the check on to an address that is not https: %1",
       u"The update information is larger than the size limit.",
       u"The server did not answer in time.", u"The server answered with HTTP status %1.",
       u"The update information is not a valid feed (%1)."},
      {u"Une nouvelle version %1 existe.",
       u"Vous avez la version %2. La page de la version %1 dit ce qui est nouveau et où l'obtenir.",
       u"Ouvrir la page de la version", u"Plus tard",
       u"Vous êtes à jour : la version %1 est la plus récente disponible.",
       u"Les informations de mise à jour n'ont pas pu être lues.",
       u"L'adresse des mises à jour n'est pas une adresse https : %1",
       u"Le serveur a renvoyé la vérification vers une adresse qui n'est pas https : %1",
       u"Les informations de mise à jour dépassent la taille permise.",
       u"Le serveur n'a pas répondu à temps.", u"Le serveur a répondu avec le statut HTTP %1.",
       u"Les informations de mise à jour ne sont pas un flux valable (%1)."},
      {u"Eine neuere Version %1 ist verfügbar.",
       u"Sie haben Version %2. Die Seite der Version %1 beschreibt die Neuerungen und wo es sie gibt.",
       u"Versionsseite öffnen", u"Später",
       u"Sie sind auf dem neuesten Stand: Version %1 ist die neueste verfügbare Version.",
       u"Die Update-Informationen konnten nicht gelesen werden.",
       u"Die Update-Adresse ist keine https-Adresse: %1",
       u"Der Server hat die Prüfung an eine Adresse ohne https weitergeleitet: %1",
       u"Die Update-Informationen sind größer als erlaubt.",
       u"Der Server hat nicht rechtzeitig geantwortet.",
       u"Der Server antwortete mit dem HTTP-Status %1.",
       u"Die Update-Informationen sind kein gültiger Feed (%1)."},
  };
  return all[langage >= 0 && langage <= 2 ? langage : 0];
}
