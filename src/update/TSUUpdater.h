#pragma once
#include <QString>

#include <stdexcept>

// An error of the update layer's own kind: its message is shown and the program goes on.
class UpdateError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Our update layer in its first form. It is "loaded" when the build names an HTTPS update
// feed. It does not fetch the feed yet: a check says so instead of pretending to have found
// nothing, and nothing is ever downloaded or run.
class TSUUpdater {
public:
  // The feed the build was configured with (ORDINATA_UPDATE_FEED).
  static QString configuredFeed();
  // Whether a feed address can be used at all: an https:// address.
  static bool LoadFramework(const QString& feed);

  explicit TSUUpdater(QString feed);
  const QString& feedURL() const { return feed_; }

  // The check with the layer's own user interface, and the quiet one.
  void checkForUpdates();
  void checkForUpdateInformation();

private:
  void check(bool interactive);
  QString feed_;
};
