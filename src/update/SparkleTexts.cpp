/*
 * Puts the update component's messages and captions into the program's chosen language. Each
 * Translated constant holds one text in English, French and German. SetLangageSparkle reads the
 * language index from RovezBasic::Langage and does nothing when it names no known language.
 * Otherwise it writes the shared Str… strings that other update code reads, and sets the captions
 * of the update menu item, the host's check box, the update dialog and the event log. Calling it
 * creates the dialog and the event log through their accessors if they do not exist yet.
 */
#include "ui/MainMenuBar.h"
#include "ui/RequiredItem.h"
#include "ui/RovezBasic.h"
#include "ui/Translated.h"
#include "update/SparkleModule.h"
#include "update/UpdateDlg.h"
#include "update/WEventLog.h"

#include <QPushButton>

namespace SparkleModule {

namespace {

// The three words of each constant are in English, French, German order, and in(l) picks the one
// for l.
constexpr lang::Translated kInitError{u"Failed to initialize Sparkle",
                                      u"Echec à l'initialisation de Sparkle",
                                      u"Fehler bei der Initialisierung von Sparkle"};
constexpr lang::Translated kMenu{u"Check for update", u"Vérifier les mises à jour",
                                 u"Nach Updates suchen"};
constexpr lang::Translated kCheckBox{u"Check for updates at start",
                                     u"Vérifier les mises à jour au démarrage",
                                     u"Nach Updates beim Start"};
// The two lines of the not-connected message.
constexpr lang::Translated kNotConnected1{u"You are not connected to a network.",
                                          u"Vous n'êtes pas connectés à un réseau.",
                                          u"Sie sind nicht mit einem Netzwerk verbunden sind."};
constexpr lang::Translated kNotConnected2{u"You cannot check for update...",
                                          u"Vous ne pouvez vérifier les mises à jour...",
                                          u"Sie können nicht nach Updates suchen..."};
// kVersionNumbers, kOr and kBadFormat are pieces of one message that IsVersionLessThan puts
// together as StrVersionNumbers + ' ' + first + StrOr + '"' + second + '"' + StrBadFormat.
constexpr lang::Translated kVersionNumbers{u"Warging ! The version numbers",
                                           u"Attention ! Les numéros de version",
                                           u"Achtung! Die Versionsnummern"};
// The leading space is needed because this piece comes straight after the closing quote of the
// second version.
constexpr lang::Translated kBadFormat{u" are not well formatted",
                                      u" ne sont pas correctement formatés",
                                      u" nicht korrekt formatiert"};
// Both spaces are part of the text, because the versions on either side are joined to it with no
// space.
constexpr lang::Translated kOr{u" or ", u" ou ", u" oder "};
constexpr lang::Translated kWebPatient{u"Please wait, searching for updates on the web...",
                                       u"Patientez SVP, recherche des mises à jour sur le web...",
                                       u"Bitte warten, Suche nach Updates im Internet..."};
constexpr lang::Translated kWarningForUpdate{
    u"If the web link you seem blocked, during the audit of updates, click the menu Ordinata",
    u"Si la liaison web vous parait bloquée, durant la vérification des mises à jour, cliquez "
    u"sur le menu Ordinata",
    u"Wenn die Web-Link scheinen stecken, bei der Überprüfung von Updates, klicken Sie auf das "
    u"Menü Ordinata"};
constexpr lang::Translated kDlgTitle{u"Checking update", u"Vérification des mises à jour",
                                     u"Update-Prüfung aus"};
constexpr lang::Translated kYes{u"Yes", u"Oui", u"Ja"};
constexpr lang::Translated kNo{u"No", u"Non", u"Nein"};
constexpr lang::Translated kAbort{u"Abort", u"Abandonner", u"Aufgeben"};
constexpr lang::Translated kEventLogTitle{u"Events Log", u"Registre des événements",
                                          u"Bericht der Ereignisse"};

}  // namespace

void SetLangageSparkle() {
  // An index outside the known languages gives no value. Every Str… string and caption then keeps
  // whatever it held before.
  const std::optional<lang::Language> language = lang::LanguageOf(RovezBasic::Langage);
  if (!language) return;
  const lang::Language l = *language;
  StrSparkleInitError = kInitError.in(l);
  RequiredItem(MenuCheckUpdate(), "MenuCheckUpdate").setText(kMenu.in(l));
  // showCheckAtStartCaption is an optional callback of the host, so the check-box caption is only
  // set when the host supplied one.
  if (const Host& host = CurrentHost(); host.showCheckAtStartCaption)
    host.showCheckAtStartCaption(kCheckBox.in(l));
  // The two translated lines become one message string, split by a newline.
  StrNotWebConnected = kNotConnected1.in(l) + QLatin1Char('\n') + kNotConnected2.in(l);
  // Each window through its accessor, which creates it hidden the first time.
  UpdateDlg().setWindowTitle(kDlgTitle.in(l));
  // "Ok" reads the same in all three languages, so it is not taken from a table.
  UpdateDlg().PBOk->setText(QStringLiteral("Ok"));
  UpdateDlg().PBYes->setText(kYes.in(l));
  UpdateDlg().PBNo->setText(kNo.in(l));
  UpdateDlg().PBAbort->setText(kAbort.in(l));
  StrVersionNumbers = kVersionNumbers.in(l);
  StrBadFormat = kBadFormat.in(l);
  StrOr = kOr.in(l);
  WEventLog().setWindowTitle(kEventLogTitle.in(l));
  // StrWebPatient is the text that Event_Activate puts on the dialog's label each time the dialog
  // is activated.
  StrWebPatient = kWebPatient.in(l);
  StrWarningForUpdate = kWarningForUpdate.in(l);
}

}  // namespace SparkleModule
