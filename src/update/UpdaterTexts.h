#pragma once
#include "ui/Translated.h"

#include <QString>

#include <span>

// What the update layer itself says at the end of an interactive check, in one language.
// "%1" and "%2" stand for versions or details.
struct UpdaterTexts {
  QString newer;             // %1 the newer version
  QString newerExplanation;  // %1 the newer version, %2 ours
  QString yourVersion;       // %1 ours; beside `newer` when there is no page to offer
  QString openReleasePage;
  QString later;
  QString noBrowser;         // %1 the page's address
  QString upToDate;          // %1 our version
  QString underWay;          // a check asked for while one runs
  // Failures: `failed` is the first line, one of the others the second.
  QString failed;
  QString notHttps;          // %1 the address
  QString insecureRedirect;  // %1 the address
  QString redirectLoop;
  QString unreachable;
  QString connectionFailed;
  QString certificateRefused;
  QString tooLarge;
  QString timedOut;
  QString httpStatus;        // %1 the status
  QString malformed;         // %1 one of the reasons below
  QString xmlErrorAtLine;    // %1 the line
  QString declaresDtd;
  QString notRss;
  QString noChannel;
};

// One text of UpdaterTexts in every language.
using UpdaterTextRow = lang::TextRow<UpdaterTexts>;

// The table UpdaterTextsFor is built from: one row for each text.
std::span<const UpdaterTextRow> UpdaterTextRows();

// The texts of a language index (0 English, 1 French, 2 German); English for any other.
const UpdaterTexts& UpdaterTextsFor(int langage);
