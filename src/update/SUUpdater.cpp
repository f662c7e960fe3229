/*
 * Checks for a newer version. LoadFramework stores the feed address in a process-wide static that
 * the default constructor copies. Each check runs the updater's FeedFetcher, then onFetched parses
 * the feed, picks the best item and raises the Event_ hooks. Boxes appear only for an interactive
 * check, and checkFinished is emitted at the end of every check.
 */
#include "update/SUUpdater.h"

#include "platform/Guard.h"
#include "platform/Platform.h"
#include "ui/RovezBasic.h"
#include "update/UpdaterTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A function-local static shared by LoadFramework, loadedFeed and the default constructor.
QUrl& loaded() {
  static QUrl feed;
  return feed;
}

const UpdaterTexts& texts() { return UpdaterTextsFor(RovezBasic::Langage); }

// Only a web page is handed to the browser, whatever else a feed names.
bool isWebPage(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

}  // namespace

bool SUUpdater::LoadFramework(const QString& frameworkFolder) {
  // Cleared first, so that every failed load leaves no feed.
  loaded().clear();
  QFile file(QDir(frameworkFolder).filePath(QStringLiteral("feed-url")));
  if (!QFileInfo(frameworkFolder).isDir() || !file.open(QIODevice::ReadOnly)) return false;
  // Only the first line of the first 4096 bytes counts, trimmed of spaces.
  const QString line = QString::fromUtf8(file.read(4096)).section(u'\n', 0, 0).trimmed();
  const QUrl url(line, QUrl::StrictMode);
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
    return false;
  loaded() = url;
  return true;
}

QUrl SUUpdater::loadedFeed() { return loaded(); }

QString SUUpdater::programVersion() { return QStringLiteral(ORDINATA_VERSION); }

// As the window title shows it: the build number is not part of it.
QString SUUpdater::programShortVersion() {
  return QStringLiteral("%1.%2.%3")
      .arg(ORDINATA_VERSION_MAJOR)
      .arg(ORDINATA_VERSION_MINOR)
      .arg(ORDINATA_VERSION_PATCH);
}

SUUpdater::SUUpdater()
    : SUUpdater(loadedFeed(), FetchLimits{}, programVersion(), programShortVersion()) {}

SUUpdater::SUUpdater(QUrl feed, FetchLimits limits, QString ownVersion, QString ownShortVersion)
    : feed_(std::move(feed)), ownVersion_(std::move(ownVersion)),
      ownShortVersion_(ownShortVersion.isEmpty() ? ownVersion_ : std::move(ownShortVersion)),
      fetcher_(new FeedFetcher(limits, this)) {
  connect(fetcher_, &FeedFetcher::finished, this,
          platform::guarded("SUUpdater check", [this](const FetchResult& r) { onFetched(r); }));
}

SUUpdater::~SUUpdater() = default;

void SUUpdater::checkForUpdates() {
  if (checking()) {
    // A fetch under way becomes interactive; when only its boxes are under way, nothing changes.
    if (fetcher_->busy()) interactive_ = true;  // a silent check under way shows its outcome
    platform::messages().plain(texts().underWay);
    return;
  }
  start(true);
}

void SUUpdater::checkForUpdateInformation() { start(false); }

void SUUpdater::start(bool interactive) {
  if (checking()) return;
  interactive_ = interactive;
  fetcher_->fetch(feed_);
}

void SUUpdater::onFetched(const FetchResult& result) {
  // While notifications and boxes run, checking() stays true, so a check asked for from inside
  // them starts nothing.
  pending_ = true;
  // The destructor runs on every return, including the early failure returns, so pending_ is
  // cleared and checkFinished follows the boxes.
  struct Done {  // the end is announced however this ends
    SUUpdater* self;
    ~Done() {
      self->pending_ = false;
      emit self->checkFinished();
    }
  } done{this};

  if (result.failure.kind != CheckFailure::Kind::None) return showFailure(result.failure);
  CheckFailure unreadable;
  const std::optional<SUAppcast> appcast = ParseAppcast(result.body, &unreadable);
  if (!appcast) return showFailure(unreadable);

  Event_didFinishLoadingAppcast(*appcast);
  // The comparison uses the full version; the boxes show the short one.
  if (const SUAppcastItem* item = BestUpdate(*appcast, ownVersion_)) {
    Event_didFindValidUpdate(*item);
    showUpdate(*item);
  } else {
    Event_updaterDidNotFindUpdate();
    // A silent check that finds nothing shows no box.
    if (interactive_) platform::messages().plain(texts().upToDate.arg(ownShortVersion_));
  }
}

void SUUpdater::showFailure(const CheckFailure& failure) {
  Event_didAbortWithError(failure);
  // The event is raised for silent checks too; only the box depends on interactive_.
  if (!interactive_) return;
  const UpdaterTexts& t = texts();
  platform::messages().plain(t.failed + QLatin1Char('\n') + FailureDetail(t, failure));
}

void SUUpdater::showUpdate(const SUAppcastItem& item) const {
  if (!interactive_) return;
  const UpdaterTexts& t = texts();
  const QString version = item.displayVersionString();
  const QString text = t.newer.arg(version);
  // The release notes page is preferred over the item's page; each must be https with a host.
  const QString page = isWebPage(item.releaseNotesLink) ? item.releaseNotesLink
                       : isWebPage(item.link)           ? item.link
                                                        : QString();
  if (page.isEmpty()) {
    // No page to point to: the box says no more than that the version exists.
    platform::messages().plain(text + QLatin1Char('\n') + t.yourVersion.arg(ownShortVersion_));
    return;
  }
  // One pass, so a "%" in the feed's version is not read as a place holder.
  const QString explanation = t.newerExplanation.arg(version, ownShortVersion_);
  // The page opens only when the user accepts the offer; if no browser opens it, the address is
  // shown instead.
  if (platform::messages().offer(text, explanation, t.openReleasePage, t.later) &&
      !platform::opener().openUrl(page))
    platform::messages().plain(t.noBrowser.arg(page));
}
