#include "update/TSUUpdater.h"

#include "platform/Platform.h"

#include <QUrl>

QString TSUUpdater::configuredFeed() {
#ifdef ORDINATA_UPDATE_FEED
  return QStringLiteral(ORDINATA_UPDATE_FEED);
#else
  return QString();
#endif
}

bool TSUUpdater::LoadFramework(const QString& feed) {
  const QUrl url(feed, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

TSUUpdater::TSUUpdater(QString feed) : feed_(std::move(feed)) {}

void TSUUpdater::checkForUpdates() { check(true); }
void TSUUpdater::checkForUpdateInformation() { check(false); }

void TSUUpdater::check(bool interactive) {
  platform::systemLog().write(QStringLiteral("update check asked (") +
                              (interactive ? QStringLiteral("interactive") : QStringLiteral("quiet")) +
                              QStringLiteral("): ") + feed_);
  throw UpdateError("Checking the update feed is not available in this version yet: " +
                    feed_.toStdString());
}
