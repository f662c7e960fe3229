#pragma once
#include <QString>

// What the update layer itself says at the end of an interactive check, in one language.
// "%1" and "%2" stand for versions or details.
struct UpdaterTexts {
  const char16_t* newer;            // %1 the newer version
  const char16_t* newerExplanation; // %1 the newer version, %2 ours
  const char16_t* yourVersion;      // %1 ours; beside `newer` when there is no page to offer
  const char16_t* openReleasePage;
  const char16_t* later;
  const char16_t* noBrowser;        // %1 the page's address
  const char16_t* upToDate;         // %1 our version
  const char16_t* underWay;         // a check asked for while one runs
  // Failures: `failed` is the first line, one of the others the second.
  const char16_t* failed;
  const char16_t* notHttps;         // %1 the address
  const char16_t* insecureRedirect; // %1 the address
  const char16_t* redirectLoop;
  const char16_t* unreachable;
  const char16_t* connectionFailed;
  const char16_t* certificateRefused;
  const char16_t* tooLarge;
  const char16_t* timedOut;
  const char16_t* httpStatus;       // %1 the status
  const char16_t* malformed;        // %1 one of the reasons below
  const char16_t* xmlErrorAtLine;   // %1 the line
  const char16_t* declaresDtd;
  const char16_t* notRss;
  const char16_t* noChannel;
};

// The texts of a language index (0 English, 1 French, 2 German); English for any other.
const UpdaterTexts& UpdaterTextsFor(int langage);
