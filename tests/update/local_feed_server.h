#pragma once
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QSslServer>
#include <QString>
#include <QStringList>

// An HTTPS server on 127.0.0.1 for the update tests. Its certificate is made with openssl at
// first use and trusted by this test process only, through Qt's default TLS configuration;
// the program's own code is unchanged: it checks certificates against that configuration.
class LocalFeedServer : public QObject {
public:
  struct Answer {
    Answer(int status = 200, QByteArray body = {}, QByteArray location = {}, bool silent = false,
           bool noLength = false)
        : status(status), body(std::move(body)), location(std::move(location)), silent(silent),
          noLength(noLength) {}
    int status;
    QByteArray body;
    QByteArray location;  // for redirects
    bool silent;          // read the request, never answer
    bool noLength;        // no Content-Length: the body ends when the connection closes
  };

  // A server whose certificate this process trusts, or (false) one signed by nobody it knows.
  explicit LocalFeedServer(bool trusted = true);
  // Whether the certificate could be made and trusted and the server listens.
  bool ready() const { return ready_; }
  QString url(const QString& path) const;
  void answer(const QString& path, Answer a) { answers_[path] = std::move(a); }

  QStringList requested;  // paths asked, in order

  // Makes the certificate and adds it to the trusted ones of this process (once).
  static bool trustLocalCertificate();

private:
  void serve(QSslSocket* socket);

  QSslServer server_;
  QMap<QString, Answer> answers_;
  bool ready_ = false;
};

// An appcast holding one item per (version, short version) pair.
QByteArray Appcast(const QList<std::pair<QString, QString>>& versions);
