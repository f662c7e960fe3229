#include "app/App.h"
#include "text/Strings.h"

#include <QDateTime>
#include <QLocale>

// The current date and time in the system's formats: "LONG" or "SHORT" date (any case) with
// the long time; the empty text for any other kind.
QString TApp::GetDateTimeStr(const QString& kind) {
  const std::string k = kind.toStdString();
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  if (text::SameText(k, "LONG"))
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  if (text::SameText(k, "SHORT"))
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  return QString();
}
