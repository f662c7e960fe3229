#include "update/CheckFailure.h"

#include "update/UpdaterTexts.h"

namespace {
QString str(const char16_t* text) { return QString::fromUtf16(text); }

// The reader's reason inside the "not a valid feed" sentence.
QString feedReason(const UpdaterTexts& t, const CheckFailure& f) {
  switch (f.kind) {
    case CheckFailure::Kind::NotWellFormed: return str(t.xmlErrorAtLine).arg(f.number);
    case CheckFailure::Kind::DeclaresDtd: return str(t.declaresDtd);
    case CheckFailure::Kind::NotRss: return str(t.notRss);
    default: return str(t.noChannel);
  }
}
}  // namespace

QString FailureDetail(const UpdaterTexts& t, const CheckFailure& f) {
  using Kind = CheckFailure::Kind;
  switch (f.kind) {
    case Kind::None: return QString();
    case Kind::NotHttps: return str(t.notHttps).arg(f.address);
    case Kind::Unreachable: return str(t.unreachable);
    case Kind::ConnectionFailed: return str(t.connectionFailed);
    case Kind::TimedOut: return str(t.timedOut);
    case Kind::CertificateRefused: return str(t.certificateRefused);
    case Kind::HttpStatus: return str(t.httpStatus).arg(f.number);
    case Kind::RedirectLoop: return str(t.redirectLoop);
    case Kind::RefusedRedirect: return str(t.insecureRedirect).arg(f.address);
    case Kind::TooLarge: return str(t.tooLarge);
    case Kind::NotWellFormed:
    case Kind::DeclaresDtd:
    case Kind::NotRss:
    case Kind::NoChannel: return str(t.malformed).arg(feedReason(t, f));
  }
  return QString();
}

QString FailureLogText(const CheckFailure& f) {
  const QString detail = FailureDetail(UpdaterTextsFor(0), f);
  return f.toolkitText.isEmpty() ? detail : detail + QStringLiteral(" [") + f.toolkitText + u']';
}
