/*
 * Tests how a failed update check is classified and told. ReplyFailureKind maps a Qt network error
 * and an HTTP status to a CheckFailure kind. FailureDetail renders that failure in the language
 * chosen through UpdaterTextsFor, and FailureLogText gives the English log line, the only one that
 * keeps the toolkit's own error words.
 */
#include "update/CheckFailure.h"
#include "update/ReplyFailure.h"
#include "update/UpdaterTexts.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
using Kind = CheckFailure::Kind;

// Every kind except None; the text test expects as many distinct details as entries here, so a
// kind is checked only once it is listed.
const Kind kFailures[] = {Kind::NotHttps,        Kind::Unreachable,  Kind::ConnectionFailed,
                          Kind::TimedOut,        Kind::CertificateRefused, Kind::HttpStatus,
                          Kind::RedirectLoop,    Kind::RefusedRedirect, Kind::TooLarge,
                          Kind::NotWellFormed,   Kind::DeclaresDtd,  Kind::NotRss,
                          Kind::NoChannel};
}  // namespace

TEST(CheckFailure, QtsErrorsAreSortedByCodeAndStatus) {
  struct Case {
    QNetworkReply::NetworkError error;
    int status;
    Kind expected;
  };
  // NoError alone is not success: only status 200 maps to None. A 204, or a 302 that was not
  // followed, is HttpStatus, and a status of 0 or an interim 100 means no final answer came.
  const Case cases[] = {
      {QNetworkReply::NoError, 200, Kind::None},
      {QNetworkReply::NoError, 204, Kind::HttpStatus},
      {QNetworkReply::NoError, 302, Kind::HttpStatus},  // a redirect without a Location
      {QNetworkReply::NoError, 100, Kind::ConnectionFailed},  // no answer came
      {QNetworkReply::NoError, 0, Kind::ConnectionFailed},
      {QNetworkReply::ContentNotFoundError, 404, Kind::HttpStatus},
      {QNetworkReply::InternalServerError, 500, Kind::HttpStatus},
      {QNetworkReply::HostNotFoundError, 0, Kind::Unreachable},
      {QNetworkReply::ConnectionRefusedError, 0, Kind::Unreachable},
      {QNetworkReply::TemporaryNetworkFailureError, 0, Kind::Unreachable},
      {QNetworkReply::UnknownNetworkError, 0, Kind::Unreachable},
      {QNetworkReply::TimeoutError, 0, Kind::TimedOut},
      {QNetworkReply::SslHandshakeFailedError, 0, Kind::CertificateRefused},
      {QNetworkReply::TooManyRedirectsError, 301, Kind::RedirectLoop},
      {QNetworkReply::TooManyRedirectsError, 0, Kind::RedirectLoop},
      {QNetworkReply::InsecureRedirectError, 302, Kind::RefusedRedirect},
      {QNetworkReply::ProtocolUnknownError, 302, Kind::RefusedRedirect},  // file:, javascript:
      {QNetworkReply::ProtocolUnknownError, 0, Kind::ConnectionFailed},
      {QNetworkReply::RemoteHostClosedError, 0, Kind::ConnectionFailed},
      {QNetworkReply::ProtocolFailure, 0, Kind::ConnectionFailed},
  };
  // The status can decide between kinds for the same error: ProtocolUnknownError with 302 is a
  // refused redirect, and with 0 it is a failed connection.
  for (const Case& c : cases)
    EXPECT_EQ(ReplyFailureKind(c.error, c.status), c.expected) << c.error << " " << c.status;
}

TEST(CheckFailure, EveryKindIsSaidInEachLanguageWithoutTheToolkitsWords) {
  for (int langage : {0, 1, 2}) {
    QSet<QString> seen;
    for (Kind kind : kFailures) {
      // The failure carries the number 7, a path-like address and toolkit text. A detail must
      // never show the toolkit words or a leftover % placeholder.
      const CheckFailure f{kind, 7, QStringLiteral("file:///etc/passwd"),
                           QStringLiteral("SSL handshake failed: untrusted")};
      const QString detail = FailureDetail(UpdaterTextsFor(langage), f);
      EXPECT_FALSE(detail.isEmpty()) << langage << " " << int(kind);
      EXPECT_FALSE(detail.contains(QStringLiteral("SSL handshake"))) << detail.toStdString();
      EXPECT_FALSE(detail.contains(u'%')) << detail.toStdString();
      seen.insert(detail);
      // A text left in English would read the same as the English one.
      if (langage != 0) {
        EXPECT_NE(detail, FailureDetail(UpdaterTextsFor(0), f)) << detail.toStdString();
      }
    }
    // The set drops duplicates, so thirteen kinds must give thirteen different details in each
    // language.
    EXPECT_EQ(seen.size(), std::size(kFailures)) << "two kinds share a text in " << langage;
  }
}

TEST(CheckFailure, DetailsInTheirLanguage) {
  struct Case {
    int langage;
    CheckFailure failure;
    QString expected;
  };
  // The number field fills the XML line (4) or the HTTP status (503), the address follows a
  // refused redirect, and the toolkit text never shows. Language 7, outside 0 to 2, falls back to
  // English.
  const Case cases[] = {
      {2, {Kind::CertificateRefused, 0, {}, "SSL handshake failed"},
       "Das Zertifikat des Servers wurde abgelehnt: Die Verbindung ist nicht sicher."},
      {1, {Kind::NotWellFormed, 4, {}, "Opening and ending tag mismatch."},
       "Les informations de mise à jour ne sont pas un flux valable (erreur XML à la ligne 4)."},
      {2, {Kind::NotRss, 0, {}, {}},
       "Die Update-Informationen sind kein gültiger Feed (der Feed ist kein RSS-Dokument)."},
      {1, {Kind::Unreachable, 0, {}, "Network unreachable"},
       "Le serveur n'a pas pu être joint par le réseau."},
      {0, {Kind::RedirectLoop, 0, {}, {}},
       "The server sent the check on too many times (a redirect loop)."},
      {2, {Kind::RefusedRedirect, 0, "javascript:alert(1)", {}},
       "Der Server hat die Prüfung an eine Adresse ohne https weitergeleitet: javascript:alert(1)"},
      {1, {Kind::HttpStatus, 503, {}, {}}, "Le serveur a répondu avec le statut HTTP 503."},
      {7, {Kind::TimedOut, 0, {}, {}}, "The server did not answer in time."},  // English otherwise
  };
  for (const Case& c : cases)
    EXPECT_EQ(FailureDetail(UpdaterTextsFor(c.langage), c.failure), c.expected);
}

TEST(CheckFailure, TheLogsKeepTheToolkitsWordsInEnglish) {
  // The log line puts the toolkit text in square brackets after the English detail, and adds
  // nothing when that text is empty, as the TooLarge case shows.
  EXPECT_EQ(FailureLogText({Kind::CertificateRefused, 0, {}, "SSL handshake failed: untrusted"}),
            "The server's certificate was refused: the connection is not secure. "
            "[SSL handshake failed: untrusted]");
  EXPECT_EQ(FailureLogText({Kind::TooLarge, 0, {}, {}}),
            "The update information is larger than the size limit.");
}
