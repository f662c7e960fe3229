#pragma once
#include <QString>

struct UpdaterTexts;

// Why a check found no answer. The kind decides what the user reads, in the current language;
// the toolkit's own words (Qt's network or XML error text, English) go to the logs only.
struct CheckFailure {
  enum class Kind {
    None,
    NotHttps,            // the feed address itself
    Unreachable,         // no route, no name, connection refused
    ConnectionFailed,    // the connection broke or the answer was not HTTP
    TimedOut,
    CertificateRefused,  // the TLS handshake failed
    HttpStatus,
    RedirectLoop,
    RefusedRedirect,     // sent on to an address that is not https
    TooLarge,
    NotWellFormed,       // not XML
    DeclaresDtd,
    NotRss,
    NoChannel,
  };
  Kind kind = Kind::None;
  int number = 0;       // the HTTP status, or the feed's line for NotWellFormed
  QString address;      // the address refused (NotHttps, RefusedRedirect)
  QString toolkitText;  // empty when the layer itself stopped
};

// The failure as the box's second line says it, in the language of `texts`.
QString FailureDetail(const UpdaterTexts& texts, const CheckFailure& failure);

// The failure for the logs: the English detail, then the toolkit's text in brackets.
QString FailureLogText(const CheckFailure& failure);
