/*
 * Builds the caution box's texts for a file error code: the code's localised text from RovezBasic,
 * the full "<name>: <text>" message, and the title.
 */
#include "document/FileErrorText.h"

#include "ui/RovezBasic.h"

QString FileErrorText(int errorCode, const QString& prefsFolder) {
  switch (errorCode) {
    case 0:
      return QString();
    case 100:
      return RovezBasic::StrDestDoesNotExistError;
    case 101:
      return RovezBasic::StrFileNotFound;
    case 102:
    case -5000:
      // The access-denied text ends with the folder that holds the preferences.
      return RovezBasic::StrAccessDenied + prefsFolder;
    case 103:
      return RovezBasic::StrNotEnoughMemory;
    case 104:
      return RovezBasic::StrFileInUse;
    case 105:
      return RovezBasic::StrInvalidName;
    // Any other code, e.g. -36, shows the unknown-error text followed by " (-36).".
    default:
      return RovezBasic::UnKnownError + QStringLiteral(" (") + QString::number(errorCode) +
             QStringLiteral(").");
  }
}

QString FileErrorMessage(const QString& displayName, int errorCode, const QString& prefsFolder) {
  return displayName + QStringLiteral(": ") + FileErrorText(errorCode, prefsFolder);
}

QString FileErrorTitle() { return RovezBasic::Warning + QStringLiteral(" !"); }
