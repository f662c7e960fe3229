#include "update/ReplyFailure.h"

CheckFailure::Kind ReplyFailureKind(QNetworkReply::NetworkError error, int httpStatus) {
  using Kind = CheckFailure::Kind;
  if (error == QNetworkReply::NoError) {
    if (httpStatus == 200) return Kind::None;
    // No final answer at all: Qt ends some broken exchanges so, with the status it starts from.
    return httpStatus >= 200 ? Kind::HttpStatus : Kind::ConnectionFailed;
  }
  // The server answered, with an error of its own.
  if (httpStatus >= 400) return Kind::HttpStatus;
  switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::UnknownNetworkError:
      return Kind::Unreachable;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
      return Kind::TimedOut;
    case QNetworkReply::SslHandshakeFailedError:
      return Kind::CertificateRefused;
    case QNetworkReply::TooManyRedirectsError:
      return Kind::RedirectLoop;
    case QNetworkReply::InsecureRedirectError:
      return Kind::RefusedRedirect;
    case QNetworkReply::ProtocolUnknownError:
      // Qt refuses a redirect to a scheme it does not fetch (file:, javascript:) this way.
      return httpStatus >= 300 && httpStatus < 400 ? Kind::RefusedRedirect : Kind::ConnectionFailed;
    default:
      return Kind::ConnectionFailed;
  }
}
