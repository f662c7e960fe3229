#pragma once
#include "update/CheckFailure.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Bounds of one feed download.
struct FetchLimits {
  int timeoutMs = 15000;          // the whole download, redirects included
  qint64 maxBytes = 1024 * 1024;  // a feed is a few kilobytes; more is not a feed
  int maxRedirects = 5;
};

struct FetchResult {
  CheckFailure failure;  // of kind None when `body` is the feed
  QByteArray body;
};

// Downloads one feed over HTTPS only: the certificate is checked against the system's trust
// store (Qt's default TLS configuration), a redirect is followed only to another https
// address, and the download stops at the time and size limits. One download at a time.
class FeedFetcher : public QObject {
  Q_OBJECT
public:
  explicit FeedFetcher(FetchLimits limits = {}, QObject* parent = nullptr);
  ~FeedFetcher() override;

  bool busy() const { return running_; }
  // Starts a download; `finished` follows, also for an address refused at once.
  void fetch(const QUrl& url);

signals:
  void finished(const FetchResult& result);

private:
  void fail(CheckFailure::Kind kind);
  void request(const QUrl& url);
  void finish(const FetchResult& result);
  void onReadyRead();
  void onFinished();

  FetchLimits limits_;
  QNetworkAccessManager* manager_;
  QPointer<QNetworkReply> reply_;
  QTimer timer_;
  QByteArray body_;
  QList<QUrl> visited_;  // the address asked and every redirect followed
  bool running_ = false;
  CheckFailure ownFailure_;  // a stop of ours, which wins over the abort it causes
};
