/*
 * Downloads one feed at a time. fetch refuses a non-https address or starts the whole-download
 * timer, and request issues one GET per hop. onReadyRead and metaDataChanged enforce the size
 * limit, and fail aborts the reply after recording a reason of its own. onFinished then chooses
 * among that reason, a checked redirect (which loops back into request) and Qt's outcome, and
 * finish stops the timer, clears running_ and emits finished.
 */
#include "update/FeedFetcher.h"

#include "update/ReplyFailure.h"

#include <QMetaObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
bool isHttps(const QUrl& url) {
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Where a redirect points, a relative address resolved; empty when it names none.
QUrl redirectTarget(const QNetworkReply& reply) {
  const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  // A relative Location such as "../feed" is resolved against the address just asked.
  return target.isEmpty() ? QUrl() : reply.url().resolved(target);
}
}  // namespace

FeedFetcher::FeedFetcher(FetchLimits limits, QObject* parent)
    : QObject(parent), limits_(limits), manager_(new QNetworkAccessManager(this)) {
  // Replies are freed here instead: deleteLater in onFinished, delete in the destructor.
  manager_->setAutoDeleteReplies(false);
  timer_.setSingleShot(true);
  // The timer covers every hop; fail aborts the current reply, and onFinished reports TimedOut.
  connect(&timer_, &QTimer::timeout, this, [this] { fail(CheckFailure::Kind::TimedOut); });
}

FeedFetcher::~FeedFetcher() {
  if (reply_) {
    // Disconnecting first keeps the abort's finished signal from reaching onFinished during
    // destruction.
    reply_->disconnect(this);
    reply_->abort();
    delete reply_.data();
  }
}

void FeedFetcher::fetch(const QUrl& url) {
  // A second fetch while busy is dropped, with no finished signal.
  if (busy()) return;
  running_ = true;
  visited_.clear();
  if (!isHttps(url)) {
    // Reported from the event loop, as every other outcome.
    FetchResult refused;
    refused.failure = {CheckFailure::Kind::NotHttps, 0, url.toDisplayString(), {}};
    // running_ stays true until this queued call runs, so busy() holds and the caller gets
    // finished only after fetch returns.
    QMetaObject::invokeMethod(
        this, [this, refused] { finish(refused); }, Qt::QueuedConnection);
    return;
  }
  timer_.start(limits_.timeoutMs);
  request(url);
}

// One hop. Redirects are followed here, not by Qt: each target is checked before it is asked
// for, and a loop or a long chain is told as such (Qt ends some with no error and no status).
void FeedFetcher::request(const QUrl& url) {
  body_.clear();
  // Body and own failure start over for each hop; visited_ keeps growing.
  ownFailure_ = {};
  visited_ << url;
  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  // The feed always comes from the network, never from a cached copy.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Ordinata"));
  reply_ = manager_->get(request);
  QNetworkReply* reply = reply_;
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A declared Content-Length over the limit stops the download before any body arrives.
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) fail(CheckFailure::Kind::TooLarge);
  });
  connect(reply, &QNetworkReply::readyRead, this, &FeedFetcher::onReadyRead);
  connect(reply, &QNetworkReply::finished, this, &FeedFetcher::onFinished);
}

void FeedFetcher::onReadyRead() {
  if (!reply_ || ownFailure_.kind != CheckFailure::Kind::None) return;
  // With 1 MiB allowed and 1,048,000 bytes already read, 576 bytes remain, so a 600-byte chunk
  // fails.
  const qint64 room = limits_.maxBytes - body_.size();
  if (reply_->bytesAvailable() > room) {
    fail(CheckFailure::Kind::TooLarge);
    return;
  }
  body_ += reply_->readAll();
}

void FeedFetcher::fail(CheckFailure::Kind kind) {
  // The first reason wins; the abort then ends the reply with Qt's cancel error, which ownFailure_
  // overrides.
  if (!reply_ || ownFailure_.kind != CheckFailure::Kind::None) return;
  ownFailure_.kind = kind;
  reply_->abort();  // finished follows at once
}

void FeedFetcher::onFinished() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  // reply_ is cleared first so that late fail or onReadyRead calls do nothing; deleteLater because
  // this runs inside the reply's own signal.
  reply_.clear();
  reply->deleteLater();
  FetchResult result;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (ownFailure_.kind == CheckFailure::Kind::None) {  // what is left in the buffer
    if (reply->bytesAvailable() > limits_.maxBytes - body_.size())
      ownFailure_.kind = CheckFailure::Kind::TooLarge;
    else
      body_ += reply->readAll();
  }
  if (ownFailure_.kind != CheckFailure::Kind::None) {
    result.failure = ownFailure_;
  } else if (const QUrl next = redirectTarget(*reply); status / 100 == 3 && !next.isEmpty()) {
    if (!isHttps(next))
      result.failure = {CheckFailure::Kind::RefusedRedirect, 0, next.toDisplayString(), {}};
    else if (visited_.contains(next) || visited_.size() > limits_.maxRedirects)
      result.failure.kind = CheckFailure::Kind::RedirectLoop;
    else
      return request(next);  // the time limit runs on
  } else {
    result.failure.kind = ReplyFailureKind(reply->error(), status);
    switch (result.failure.kind) {
      case CheckFailure::Kind::None:
        result.body = std::move(body_);
        break;
      case CheckFailure::Kind::HttpStatus:
        result.failure.number = status;
        break;
      case CheckFailure::Kind::RefusedRedirect:
        result.failure.address = redirectTarget(*reply).toDisplayString();
        break;
      default:
        break;
    }
    // Qt's text is kept for the logs only when Qt itself reported an error.
    if (reply->error() != QNetworkReply::NoError) result.failure.toolkitText = reply->errorString();
  }
  body_.clear();
  finish(result);
}

void FeedFetcher::finish(const FetchResult& result) {
  timer_.stop();
  running_ = false;
  emit finished(result);
}
