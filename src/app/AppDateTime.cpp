#include "app/App.h"

#include <QDateTime>
#include <QLocale>

// The current date and time in the system's formats: "LONG" or "SHORT" date (any case) with
// the long time; the empty text for any other kind.
QString TApp::GetDateTimeStr(const QString& kind) {
  QString upper = kind;
  for (QChar& c : upper)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  const QLocale locale = QLocale::system();
  const QDateTime now = QDateTime::currentDateTime();
  if (upper == QLatin1String("LONG"))
    return locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  if (upper == QLatin1String("SHORT"))
    return locale.toString(now.date(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(now.time(), QLocale::LongFormat);
  return QString();
}
