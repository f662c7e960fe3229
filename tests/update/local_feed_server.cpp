/*
 * Runs an HTTPS server for the update tests. Two self-signed certificates are made with the
 * openssl command: the first is added to Qt's default CA list, and the second is left untrusted.
 * Each server listens on localhost and answers each request from a table that maps paths to Answer
 * values. Appcast builds the RSS text these servers serve.
 */
#include "local_feed_server.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTemporaryDir>

namespace {

struct Credentials {
  QSslCertificate certificate;
  QSslKey key;
};

// openssl writes into a temporary directory that is removed when dir leaves scope, so the PEM
// files are read into memory before returning. A run not finished within 20 seconds, a nonzero
// exit, an unreadable file or a null certificate or key all give nullopt.
std::optional<Credentials> makeCredentials(const QString& subject) {
  QTemporaryDir dir;
  const QString cert = dir.filePath(QStringLiteral("cert.pem"));
  const QString key = dir.filePath(QStringLiteral("key.pem"));
  QProcess openssl;
  // The subjectAltName entry names the loopback IP, so a host check against the URL's host can
  // match the certificate.
  openssl.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                 "-nodes", "-days", "2", "-subj", subject, "-addext",
                 "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert});
  if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) return std::nullopt;
  QFile c(cert), k(key);
  if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return std::nullopt;
  Credentials out{QSslCertificate(&c, QSsl::Pem), QSslKey(&k, QSsl::Ec, QSsl::Pem)};
  if (out.certificate.isNull() || out.key.isNull()) return std::nullopt;
  return out;
}

// Two certificates: the first is trusted by the tests, the second by nobody.
const Credentials* localCredentials(bool trusted) {
  // As function-local statics, both certificates are made on the first call and reused for the
  // rest of the process, so a failed make is never retried.
  static const std::optional<Credentials> made[2] = {makeCredentials(QStringLiteral("/O=Ordinata tests/CN=127.0.0.1")),
                                                      makeCredentials(QStringLiteral("/O=Nobody/CN=127.0.0.1"))};
  const auto& c = made[trusted ? 0 : 1];
  return c ? &*c : nullptr;
}

QByteArray reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
  }
}

}  // namespace

bool LocalFeedServer::trustLocalCertificate() {
  // Computed once: later calls return the first result, so the CA is added to the default
  // configuration a single time, and a failure stays false.
  static const bool trusted = [] {
    const Credentials* c = localCredentials(true);
    if (!c) return false;
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.addCaCertificate(c->certificate);
    QSslConfiguration::setDefaultConfiguration(conf);
    return true;
  }();
  return trusted;
}

LocalFeedServer::LocalFeedServer(bool trusted) {
  const Credentials* c = localCredentials(trusted);
  // Without the trusted CA in place or this server's own credentials, ready_ stays false and the
  // server never listens.
  if (!trustLocalCertificate() || !c) return;
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.setLocalCertificate(c->certificate);
  conf.setPrivateKey(c->key);
  // The server does not ask clients for a certificate of their own.
  conf.setPeerVerifyMode(QSslSocket::VerifyNone);
  server_.setSslConfiguration(conf);
  // The loop drains every queued connection; the cast relies on QSslServer handing out QSslSocket
  // objects.
  connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket* s = server_.nextPendingConnection()) serve(static_cast<QSslSocket*>(s));
  });
  ready_ = server_.listen(QHostAddress::LocalHost);
}

QString LocalFeedServer::url(const QString& path) const {
  // The port is the one that listen picked, so the URL is meaningful only once ready() is true;
  // path is appended as it is and should start with a slash.
  return QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LocalFeedServer::serve(QSslSocket* socket) {
  socket->setParent(this);
  // The buffer is shared across readyRead calls, because the headers may arrive in several pieces.
  auto request = std::make_shared<QByteArray>();
  auto onData = [this, socket, request] {
    *request += socket->readAll();
    const qsizetype end = request->indexOf("\r\n\r\n");
    // Nothing is answered until the blank line that ends the headers has arrived; any request body
    // is never read.
    if (end < 0) return;
    // The path is the second word of the request line: GET /feed.xml HTTP/1.1 gives /feed.xml. A
    // line with a single word gives an empty path, which falls to the 404 default.
    const QList<QByteArray> first = request->left(request->indexOf("\r\n")).split(' ');
    const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
    // Clearing the buffer lets a later request on the same socket start fresh.
    request->clear();
    requested << path;
    const Answer a = answers_.value(path, Answer{404, "missing", {}, false});
    // A silent answer leaves the connection open with no reply, so the client's time-out can be
    // tested.
    if (a.silent) return;
    QByteArray out = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + reason(a.status) + "\r\n";
    out += "Content-Type: application/rss+xml\r\nConnection: close\r\n";
    if (!a.location.isEmpty()) out += "Location: " + a.location + "\r\n";
    // With noLength, the body ends only when disconnectFromHost closes the connection.
    if (!a.noLength) out += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    out += "\r\n" + a.body;
    socket->write(out);
    socket->disconnectFromHost();
  };
  connect(socket, &QSslSocket::readyRead, this, onData);
  // Called once directly, because data may already be buffered before readyRead was connected.
  onData();
}

QByteArray Appcast(const QList<std::pair<QString, QString>>& versions) {
  QByteArray out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
      "<channel><title>Ordinata</title>\n";
  // Each pair gives one item: the first string is its version and the second its short version,
  // and the version is also embedded in the link, file name and signature, so those differ from
  // item to item.
  for (const auto& [version, shortVersion] : versions) {
    out += "<item><title>Ordinata " + shortVersion.toUtf8() + "</title>"
           "<link>https://www.velmarin.example/ordinata/" + version.toUtf8() + ".html</link>"
           "<enclosure url=\"https://www.velmarin.example/ordinata/" + version.toUtf8() +
           ".tar.gz\" sparkle:version=\"" + version.toUtf8() + "\" sparkle:shortVersionString=\"" +
           shortVersion.toUtf8() + "\" sparkle:dsaSignature=\"MC0CFQ" + version.toUtf8() +
           "=\" length=\"1000\" type=\"application/octet-stream\"/></item>\n";
  }
  return out + "</channel></rss>\n";
}
