#include "ui/MainMenuBar.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "update/SparkleModule.h"
#include "update/UpdateDlg.h"
#include "update/WEventLog.h"

#include <QPushButton>

namespace SparkleModule {

void SetLangageSparkle() {
  struct Texts {
    const char16_t *initError, *menu, *checkBox, *notConnected1, *notConnected2, *versionNumbers,
        *badFormat, *orText, *webPatient, *warningForUpdate, *dlgTitle, *yes, *no, *abort,
        *eventLogTitle;
  };
  static const Texts all[3] = {
      {u"Failed to initialize Sparkle", u"Check for update", u"Check for updates at start",
       u"You are not connected to a network.", u"You cannot check for update...",
       u"Warging ! The version numbers", u" are not well formatted", u" or ",
       u"Please wait, searching for updates on the web...",
       u"If the web link you seem blocked, during the audit of updates, click the menu "
       u"Ordinata",
       u"Checking update", u"Yes", u"No", u"Abort", u"Events Log"},
      {u"Echec à l'initialisation de Sparkle", u"Vérifier les mises à jour",
       u"Vérifier les mises à jour au démarrage", u"Vous n'êtes pas connectés à un réseau.",
       u"Vous ne pouvez vérifier les mises à jour...", u"Attention ! Les numéros de version",
       u" ne sont pas correctement formatés", u" ou ",
       u"Patientez SVP, recherche des mises à jour sur le web...",
       u"Si la liaison web vous parait bloquée, durant la vérification des mises à jour, "
       u"cliquez sur le menu Ordinata",
       u"Vérification des mises à jour", u"Oui", u"Non", u"Abandonner",
       u"Registre des événements"},
      {u"Fehler bei der Initialisierung von Sparkle", u"Nach Updates suchen",
       u"Nach Updates beim Start", u"Sie sind nicht mit einem Netzwerk verbunden sind.",
       u"Sie können nicht nach Updates suchen...", u"Achtung! Die Versionsnummern",
       u" nicht korrekt formatiert", u" oder ", u"Bitte warten, Suche nach Updates im Internet...",
       u"Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, klicken Sie auf das "
       u"Menü Ordinata",
       u"Update-Prüfung aus", u"Ja", u"Nein", u"Aufgeben", u"Bericht der Ereignisse"},
  };
  const int lang = RovezBasic::Langage;
  if (lang < 0 || lang > 2) return;
  const Texts& t = all[lang];
  StrSparkleInitError = QString::fromUtf16(t.initError);
  RequiredItem(MenuCheckUpdate(), "MenuCheckUpdate").setText(QString::fromUtf16(t.menu));
  if (const Host& host = CurrentHost(); host.showCheckAtStartCaption)
    host.showCheckAtStartCaption(QString::fromUtf16(t.checkBox));
  StrNotWebConnected = QString::fromUtf16(t.notConnected1) + QLatin1Char('\n') +
                       QString::fromUtf16(t.notConnected2);
  // Each window through its accessor, which creates it hidden the first time.
  UpdateDlg().setWindowTitle(QString::fromUtf16(t.dlgTitle));
  UpdateDlg().PBOk->setText(QStringLiteral("Ok"));
  UpdateDlg().PBYes->setText(QString::fromUtf16(t.yes));
  UpdateDlg().PBNo->setText(QString::fromUtf16(t.no));
  UpdateDlg().PBAbort->setText(QString::fromUtf16(t.abort));
  StrVersionNumbers = QString::fromUtf16(t.versionNumbers);
  StrBadFormat = QString::fromUtf16(t.badFormat);
  StrOr = QString::fromUtf16(t.orText);
  WEventLog().setWindowTitle(QString::fromUtf16(t.eventLogTitle));
  StrWebPatient = QString::fromUtf16(t.webPatient);
  StrWarningForUpdate = QString::fromUtf16(t.warningForUpdate);
}

}  // namespace SparkleModule
