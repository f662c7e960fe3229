/*
 * Turns a CheckFailure into text. FailureDetail picks the sentence for its kind in the given
 * language and fills in the HTTP status or refused address; the four feed kinds share the "not a
 * valid feed" sentence, with feedReason supplying the reader's reason. FailureLogText builds the
 * same detail from language 0 and appends the toolkit's text in brackets.
 */
#include "update/CheckFailure.h"

#include "update/UpdaterTexts.h"

namespace {
// The reader's reason inside the "not a valid feed" sentence.
QString feedReason(const UpdaterTexts& t, const CheckFailure& f) {
  switch (f.kind) {
    case CheckFailure::Kind::NotWellFormed: return t.xmlErrorAtLine.arg(f.number);
    case CheckFailure::Kind::DeclaresDtd: return t.declaresDtd;
    case CheckFailure::Kind::NotRss: return t.notRss;
    // FailureDetail calls this only for the four feed kinds, so only NoChannel arrives here.
    default: return t.noChannel;
  }
}
}  // namespace

QString FailureDetail(const UpdaterTexts& t, const CheckFailure& f) {
  using Kind = CheckFailure::Kind;
  switch (f.kind) {
    case Kind::None: return QString();
    case Kind::NotHttps: return t.notHttps.arg(f.address);
    case Kind::Unreachable: return t.unreachable;
    case Kind::ConnectionFailed: return t.connectionFailed;
    case Kind::TimedOut: return t.timedOut;
    case Kind::CertificateRefused: return t.certificateRefused;
    case Kind::HttpStatus: return t.httpStatus.arg(f.number);
    case Kind::RedirectLoop: return t.redirectLoop;
    case Kind::RefusedRedirect: return t.insecureRedirect.arg(f.address);
    case Kind::TooLarge: return t.tooLarge;
    case Kind::NotWellFormed:
    case Kind::DeclaresDtd:
    case Kind::NotRss:
    case Kind::NoChannel: return t.malformed.arg(feedReason(t, f));
  }
  return QString();
}

QString FailureLogText(const CheckFailure& f) {
  // Index 0 gives the English texts the header promises for the logs.
  const QString detail = FailureDetail(UpdaterTextsFor(0), f);
  // A detail D with toolkit text T logs as "D [T]"; with no toolkit text, D alone.
  return f.toolkitText.isEmpty() ? detail : detail + QStringLiteral(" [") + f.toolkitText + u']';
}
