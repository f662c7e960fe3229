#include "update/FeedFetcher.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
bool isHttps(const QUrl& url) {
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}
}  // namespace

FeedFetcher::FeedFetcher(FetchLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), manager_(new QNetworkAccessManager(this)) {
  manager_->setAutoDeleteReplies(false);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { fail(FetchFailure::TimedOut); });
}

FeedFetcher::~FeedFetcher() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    delete reply_.data();
  }
}

void FeedFetcher::fetch(const QUrl& url) {
  if (busy()) return;
  running_ = true;
  body_.clear();
  ownFailure_ = FetchFailure::None;
  ownDetail_.clear();
  if (!isHttps(url)) {
    // Reported from the event loop, as every other outcome.
    const QString shown = url.toDisplayString();
    QMetaObject::invokeMethod(
        this, [this, shown] { finish({FetchFailure::NotHttps, {}, 0, shown}); },
        Qt::QueuedConnection);
    return;
  }
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.maxRedirects);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ordinata"));
  reply_ = manager_->get(request);
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::redirected, this, [this, reply](const QUrl& next) {
    if (isHttps(next))
      emit reply->redirectAllowed();
    else
      fail(FetchFailure::InsecureRedirect, next.toDisplayString());
  });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) fail(FetchFailure::TooLarge);
  });
  connect(reply, &QNetworkReply::readyRead, this, &FeedFetcher::onReadyRead);
  connect(reply, &QNetworkReply::finished, this, &FeedFetcher::onFinished);
  timer_.start(limits_.timeoutMs);
}

void FeedFetcher::onReadyRead() {
  if (!reply_ || ownFailure_ != FetchFailure::None) return;
  const qint64 room = limits_.maxBytes - body_.size();
  if (reply_->bytesAvailable() > room) {
    fail(FetchFailure::TooLarge);
    return;
  }
  body_ += reply_->readAll();
}

// Our own reasons win over the abort error they cause.
void FeedFetcher::fail(FetchFailure failure, const QString& detail) {
  if (!reply_ || ownFailure_ != FetchFailure::None) return;
  ownFailure_ = failure;
  ownDetail_ = detail;
  reply_->abort();  // finished follows at once
}

void FeedFetcher::onFinished() {
  timer_.stop();
  QNetworkReply* reply = reply_;
  if (!reply) return;
  reply_.clear();
  reply->deleteLater();
  FetchResult result;
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (ownFailure_ != FetchFailure::None) {
    result.failure = ownFailure_;
    result.detail = ownDetail_;
  } else {
    onReadyRead();  // what is left in the buffer
    if (ownFailure_ != FetchFailure::None) {
      result.failure = ownFailure_;
    } else if (reply->error() != QNetworkReply::NoError && result.httpStatus < 300) {
      result.failure = FetchFailure::Network;
      result.detail = reply->errorString();
    } else if (result.httpStatus != 200) {
      result.failure = FetchFailure::HttpStatus;
    } else {
      result.body = std::move(body_);
    }
  }
  body_.clear();
  finish(result);
}

void FeedFetcher::finish(const FetchResult& result) {
  running_ = false;
  emit finished(result);
}
