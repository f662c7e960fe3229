#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "update/TSUUpdater.h"

class QTextStream;

// The update component: its start at the end of start-up, the checks at start-up and on
// request, the update-at-start preference and the texts of the update windows.
namespace SparkleModule {

inline bool CheckAtStart = false;  // check for a newer version at start-up
inline bool gSparkleOn = false;    // the update layer is loaded
inline std::unique_ptr<TSUUpdater> Sparkle;  // the one updater, once loaded
inline bool AfficheSiUpToDate = false;       // cleared by the update dialog's version comparison

// Texts of the current language.
inline QString StrSparkleInitError;
inline QString StrNotWebConnected;
inline QString StrWarningForUpdate;
inline QString StrVersionNumbers;
inline QString StrBadFormat;
inline QString StrOr;
inline QString StrWebPatient;

// The two lines of the preferences file: a label line, then "true" or "false".
void WriteCheckStartPrefs(QTextStream& stream);
void ReadCheckStartPrefs(QTextStream& stream);

// Starts the update layer once; checks at once when CheckAtStart is set.
void InitSparkle();
// Texts and captions for RovezBasic::Langage; another index changes nothing.
void SetLangageSparkle();
// The update command: a check with the updater's own user interface.
void VerifieMiseAJour();
void CheckUpdate(bool interactive);

// What the module asks of the application, handed in as the application is made; a missing
// hook does nothing.
struct Host {
  std::function<void()> refreshNetwork;  // the network state and the local address, again
  // Hands the update check box caption of the current language to the preferences dialog.
  std::function<void(const QString&)> showCheckAtStartCaption;
};
void SetHost(Host host);
// The hooks handed in last.
const Host& CurrentHost();

// Drops the updater and forgets its feed, and puts every variable above back to its start value
// (tests).
void ResetState();

}  // namespace SparkleModule
