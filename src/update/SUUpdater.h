#pragma once
#include "update/Appcast.h"
#include "update/FeedFetcher.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <stdexcept>

// An error of the update layer's own kind: its message is shown and the program goes on.
class UpdateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Our update layer: what the updater object of the Mac update framework does for the program.
// It reads the feed address from the framework folder beside the program, fetches the appcast
// over HTTPS, picks the highest version and compares it with ours, and raises its
// notifications in the framework's order: the appcast loaded, then an update found or none;
// a check that got no feed raises only "did abort with error". It never downloads, installs
// or runs anything, so "will install" is never raised.
class SUUpdater : public QObject {
  Q_OBJECT
public:
  // Loads the layer from the framework folder: true when its file "feed-url" names an https
  // feed. The address stays loaded for every updater made afterwards; a failed load leaves none.
  static bool LoadFramework(const QString& frameworkFolder);
  static QUrl loadedFeed();
  // The version the feed is compared with: this program's, and its short form for people.
  static QString programVersion();
  static QString programShortVersion();

  SUUpdater();
  // Tests: another feed, other limits and another version of our own.
  SUUpdater(QUrl feed, FetchLimits limits, QString ownVersion, QString ownShortVersion = {});
  ~SUUpdater() override;

  const QUrl& feedURL() const { return feed_; }
  bool checking() const { return fetcher_->busy() || pending_; }

  // The check with the layer's own boxes (the outcome is shown), and the silent one. A check
  // asked for while one runs starts nothing; the one with boxes says that a check is under way.
  void checkForUpdates();
  void checkForUpdateInformation();

signals:
  // Every check ends with this, after its notifications and boxes.
  void checkFinished();

protected:
  virtual void Event_didFinishLoadingAppcast(const SUAppcast& appcast) {}
  virtual void Event_didFindValidUpdate(const SUAppcastItem& item) {}
  virtual void Event_updaterDidNotFindUpdate() {}
  virtual void Event_willInstallUpdate(const SUAppcastItem& item) {}
  virtual void Event_didAbortWithError(const CheckFailure& failure) {}

private:
  void start(bool interactive);
  void onFetched(const FetchResult& result);
  void showFailure(const CheckFailure& failure);
  void showUpdate(const SUAppcastItem& item) const;

  QUrl feed_;
  QString ownVersion_;
  QString ownShortVersion_;
  FeedFetcher* fetcher_;
  bool interactive_ = false;
  bool pending_ = false;  // fetched, notifications and boxes still under way
};
