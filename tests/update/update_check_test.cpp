/*
 * Drives whole update checks against a local HTTPS feed server and checks what each outcome leaves
 * behind: lines in the platform log and in the event-log window, boxes shown, pages opened and
 * paths requested. Each check builds a TSUUpdater for one feed address, with fetch limits and our
 * version "1.0.0". It starts the check either interactively, which shows boxes, or silently, then
 * waits for the single checkFinished signal. Feeds are built with Appcast from version pairs, and
 * the server is told per path which status, body or redirect to answer. Shared program state is
 * reset before and after each test, and SetUp stops early when the server could not start.
 */
#include "local_feed_server.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/RovezBasic.h"
#include "update/LogLine.h"
#include "update/TSUUpdater.h"
#include "update/WEventLog.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Our version in every check; a feed item must be newer than this to count as an update.
const QString kOurs = QStringLiteral("1.0.0");

struct UpdateCheck : testing::Test {
  fakes::Platform fake;
  LocalFeedServer server;

  void SetUp() override {
    support::ResetProgramState();
    ASSERT_TRUE(server.ready()) << "the local HTTPS server needs openssl";
  }
  void TearDown() override { support::ResetProgramState(); }

  // Runs one check of `path` on the local server to its end.
  void check(const QString& path, bool interactive, FetchLimits limits = {}) {
    TSUUpdater updater(QUrl(server.url(path)), limits, kOurs);
    checkWith(updater, interactive);
  }
  // The spy is made before the check starts, so an early end is not lost. checking() being true
  // right after the call shows the check runs on asynchronously. A spy count of one proves the end
  // is signalled exactly once, and checking() is false afterwards.
  static void checkWith(TSUUpdater& updater, bool interactive) {
    QSignalSpy done(&updater, &SUUpdater::checkFinished);
    if (interactive)
      updater.checkForUpdates();
    else
      updater.checkForUpdateInformation();
    EXPECT_TRUE(updater.checking());
    ASSERT_TRUE(done.wait(20000));
    EXPECT_EQ(done.count(), 1);
    EXPECT_FALSE(updater.checking());
  }
  // Rows build up in the event-log window across all checks in a test, whereas the tests clear
  // fake.log themselves.
  static QStringList rows() {
    QStringList out;
    for (int i = 0; i < WEventLog().List->count(); ++i) out << WEventLog().List->item(i)->text();
    return out;
  }
};

// The newest item, 2.1.0, sits between older ones, so the updater must pick the highest version
// rather than the first or last item.
const QByteArray kNewer = Appcast({{"0.9.0", "0.9"}, {"2.1.0", "2.1"}, {"1.5.0", "1.5"}});
// The highest item equals ours, 1.0.0, and an equal version is not an update.
const QByteArray kOlder = Appcast({{"0.9.0", "0.9"}, {"1.0.0", "1.0"}});
// A found update logs five lines in this order: the two events, then the item's title, short
// version and signature.
const QStringList kFoundLines = {"didFinishLoadingAppcast", "didFindValidUpdate",
                                 "Title: Ordinata 2.1", "Version: 2.1",
                                 "DSA Signature: MC0CFQ2.1.0="};
const QStringList kNotFoundLines = {"didFinishLoadingAppcast", "updaterDidNotFindUpdate"};

}  // namespace

TEST_F(UpdateCheck, ANewerVersionIsLoggedInOrderAndOffersItsReleasePage) {
  server.answer("/appcast.xml", {200, kNewer});
  fake.messages->offerAnswers = {true};
  check("/appcast.xml", true);
  EXPECT_EQ(fake.log->lines, kFoundLines);
  EXPECT_EQ(rows(), kFoundLines);
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  const fakes::ShownBox& box = fake.messages->shown[0];
  EXPECT_EQ(box.kind, fakes::ShownBox::Offer);
  EXPECT_EQ(box.text, "A newer version 2.1 exists.");
  // The explanation opens with our own version, 1.0.0.
  EXPECT_TRUE(box.explanation.startsWith("You have version 1.0.0."));
  EXPECT_EQ(box.buttons, QStringList({"Open the release page", "Later"}));
  EXPECT_EQ(fake.opener->openedUrls, QStringList{"https://www.velmarin.example/ordinata/2.1.0.html"});
  EXPECT_EQ(server.requested, QStringList{"/appcast.xml"});

  // Without a browser the address is shown, so the choice does not vanish without a trace.
  fake.messages->shown.clear();
  fake.messages->offerAnswers = {true};
  // urlResult false makes the fake opener report failure, so a second box gives the address
  // instead.
  fake.opener->urlResult = false;
  check("/appcast.xml", true);
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_EQ(fake.messages->shown[1].text, "No web browser could be opened. The release page is at:\n"
                                          "https://www.velmarin.example/ordinata/2.1.0.html");
  // Later opens nothing.
  fake.messages->shown.clear();
  fake.opener->openedUrls.clear();
  check("/appcast.xml", true);
  EXPECT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.opener->openedUrls.isEmpty());
}

TEST_F(UpdateCheck, OnlyOlderVersionsSayUpToDateAndLaterChecksAddRows) {
  server.answer("/appcast.xml", {200, kOlder});
  check("/appcast.xml", true);
  EXPECT_EQ(fake.log->lines, kNotFoundLines);
  ASSERT_EQ(fake.messages->texts(),
            QStringList{"You are up to date: version 1.0.0 is the newest version available."});
  check("/appcast.xml", false);  // silent: the same lines, no box
  // The rows hold two copies because the event log is not cleared between checks.
  EXPECT_EQ(rows(), kNotFoundLines + kNotFoundLines);
  EXPECT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.opener->openedUrls.isEmpty());
}

TEST_F(UpdateCheck, FailuresAreShownAndOnlyTheAbortIsLogged) {
  // This body is 2 MiB of spaces, twice the 1 MiB allowed by the limits used below.
  const QByteArray huge(2 * 1024 * 1024, ' ');
  server.answer("/bad.xml", {200, "<rss><channel><item><title>2.0</item></channel></rss>"});
  server.answer("/page.html", {200, "<html><body>Moved</body></html>"});
  server.answer("/huge.xml", {200, huge});
  // The same body, answered with the server's last flag set; the size limit must still stop it.
  server.answer("/huge-unannounced.xml", {200, huge, {}, false, true});
  server.answer("/silent.xml", {200, {}, {}, true});
  // A plain-http copy of the feed address, used as a redirect target that must not be followed.
  const QString http = server.url("/appcast.xml").replace("https:", "http:");
  server.answer("/to-http.xml", {302, {}, http.toUtf8()});
  server.answer("/to-file.xml", {302, {}, "file:///etc/passwd"});
  server.answer("/to-script.xml", {302, {}, "javascript:alert(1)"});
  server.answer("/loop.xml", {302, {}, server.url("/loop.xml").toUtf8()});
  for (int i = 1; i <= 6; ++i)  // /chain1 .. /chain6 lead to /chain7, the feed
    server.answer(QStringLiteral("/chain%1").arg(i), {302, {}, server.url(QStringLiteral("/chain%1").arg(i + 1)).toUtf8()});
  server.answer("/chain7", {200, kOlder});
  server.answer("/appcast.xml", {200, kNewer});
  struct Case {
    const char* path;
    QString expected;  // the box's second line
    bool toolkitWords;  // Qt's own text on the failure is logged too
  };
  const Case cases[] = {
      {"/bad.xml", "The update information is not a valid feed (XML error at line 1).", true},
      {"/page.html", "The update information is not a valid feed (the feed is not an RSS document).", false},
      {"/missing.xml", "The server answered with HTTP status 404.", true},
      {"/huge.xml", "The update information is larger than the size limit.", false},
      {"/huge-unannounced.xml", "The update information is larger than the size limit.", false},
      {"/silent.xml", "The server did not answer in time.", false},
      {"/to-http.xml", "The server sent the check on to an address that is not https: " + http, false},
      {"/to-file.xml", "The server sent the check on to an address that is not https: file:///etc/passwd", false},
      {"/to-script.xml", "The server sent the check on to an address that is not https: javascript:alert(1)", false},
      {"/loop.xml", "The server sent the check on too many times (a redirect loop).", false},
      {"/chain1", "The server sent the check on too many times (a redirect loop).", false},  // 6 hops
  };
  for (const Case& c : cases) {
    fake.messages->shown.clear();
    fake.log->lines.clear();
    // These limits allow five redirects and 1 MiB. silent.xml runs out of time, and /chain1 needs
    // six redirects, one more than allowed.
    check(c.path, true, FetchLimits{1500, 1024 * 1024, 5});
    ASSERT_EQ(fake.messages->texts(),
              QStringList{"The update information could not be read.\n" + c.expected})
        << c.path << ": " << fake.messages->texts().join('|').toStdString();
    // One line: the same failure in English, with Qt's words where it had some.
    ASSERT_EQ(fake.log->lines.size(), 1) << c.path;
    const QString logged = fake.log->lines[0];
    EXPECT_TRUE(logged.startsWith("didAbortWithError: " + c.expected)) << logged.toStdString();
    // toolkitWords is true only for bad.xml and missing.xml, whose logged line ends with a
    // bracketed part carrying Qt's own text.
    EXPECT_EQ(logged.endsWith(']'), c.toolkitWords) << logged.toStdString();
  }
  // One row per case: each failure adds exactly one event-log row, and the rows are never cleared
  // inside the loop.
  EXPECT_EQ(rows().size(), int(std::size(cases)));
  // The plain-http address the server pointed to was never asked for; a loop ends where it
  // comes back, a chain at the sixth redirect.
  EXPECT_FALSE(server.requested.contains("/appcast.xml"));
  EXPECT_EQ(server.requested.count("/loop.xml"), 1);
  // With five redirects allowed, /chain1 to /chain6 are each asked for once, and the redirect from
  // /chain6 is the sixth, so /chain7 is never requested.
  EXPECT_EQ(server.requested.count("/chain6"), 1);
  EXPECT_FALSE(server.requested.contains("/chain7"));
}

TEST_F(UpdateCheck, FailuresAreSaidInTheCurrentLanguage) {
  // A second server built with false, whose certificate is refused, as the first cases show.
  LocalFeedServer stranger(false);
  ASSERT_TRUE(stranger.ready());
  server.answer("/page.html", {200, "<html><body>Moved</body></html>"});
  server.answer("/bad.xml", {200, "<rss><channel>\n<item><title>2.0</item></channel></rss>"});
  server.answer("/loop.xml", {302, {}, server.url("/loop.xml").toUtf8()});
  server.answer("/to-script.xml", {302, {}, "javascript:alert(1)"});
  server.answer("/silent.xml", {200, {}, {}, true});
  // A port where nothing listens.
  QString closedPort;
  {
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    closedPort = QStringLiteral("https://127.0.0.1:%1/appcast.xml").arg(probe.serverPort());
  }
  struct Case {
    int langage;
    QString url, expected;
  };
  const Case cases[] = {
      {2, stranger.url("/appcast.xml"),
       "Die Update-Informationen konnten nicht gelesen werden.\n"
       "Das Zertifikat des Servers wurde abgelehnt: Die Verbindung ist nicht sicher."},
      {1, stranger.url("/appcast.xml"),
       "Les informations de mise à jour n'ont pas pu être lues.\n"
       "Le certificat du serveur a été refusé : la connexion n'est pas sûre."},
      {1, closedPort,
       "Les informations de mise à jour n'ont pas pu être lues.\n"
       "Le serveur n'a pas pu être joint par le réseau."},
      {2, closedPort,
       "Die Update-Informationen konnten nicht gelesen werden.\n"
       "Der Server war über das Netzwerk nicht erreichbar."},
      {1, server.url("/page.html"),
       "Les informations de mise à jour n'ont pas pu être lues.\n"
       "Les informations de mise à jour ne sont pas un flux valable (le flux n'est pas un document RSS)."},
      {2, server.url("/bad.xml"),
       "Die Update-Informationen konnten nicht gelesen werden.\n"
       "Die Update-Informationen sind kein gültiger Feed (XML-Fehler in Zeile 2)."},
      {2, server.url("/loop.xml"),
       "Die Update-Informationen konnten nicht gelesen werden.\n"
       "Der Server hat die Prüfung zu oft weitergeleitet (Weiterleitungsschleife)."},
      {1, server.url("/to-script.xml"),
       "Les informations de mise à jour n'ont pas pu être lues.\n"
       "Le serveur a renvoyé la vérification vers une adresse qui n'est pas https : javascript:alert(1)"},
      {1, server.url("/silent.xml"),
       "Les informations de mise à jour n'ont pas pu être lues.\n"
       "Le serveur n'a pas répondu à temps."},
  };
  for (const Case& c : cases) {
    RovezBasic::Langage = c.langage;
    fake.messages->shown.clear();
    fake.log->lines.clear();
    TSUUpdater updater{QUrl(c.url), FetchLimits{1500, 1024 * 1024, 5}, kOurs};
    checkWith(updater, true);
    // Only the box follows Langage.
    EXPECT_EQ(fake.messages->texts(), QStringList{c.expected}) << c.url.toStdString();
    // The logs stay in English, with Qt's own words where it gave some.
    ASSERT_EQ(fake.log->lines.size(), 1);
    EXPECT_TRUE(fake.log->lines[0].startsWith("didAbortWithError: The ")) << fake.log->lines[0].toStdString();
  }
  EXPECT_TRUE(stranger.requested.isEmpty());  // no request goes out before the handshake
}

TEST_F(UpdateCheck, ARedirectToHttpsIsFollowed) {
  server.answer("/old-place.xml", {302, {}, server.url("/appcast.xml").toUtf8()});
  server.answer("/appcast.xml", {200, kNewer});
  check("/old-place.xml", false);
  EXPECT_EQ(server.requested, QStringList({"/old-place.xml", "/appcast.xml"}));
  EXPECT_EQ(fake.log->lines, kFoundLines);
  EXPECT_TRUE(fake.messages->shown.empty());

  // Five redirects are followed, a relative one too.
  for (int i = 1; i <= 4; ++i)
    server.answer(QStringLiteral("/hop%1").arg(i), {301, {}, server.url(QStringLiteral("/hop%1").arg(i + 1)).toUtf8()});
  // hop5 gives a relative Location, which is resolved against /hop5 to /appcast.xml. With hop1 to
  // hop5 that makes five redirects, all followed under the default limits.
  server.answer("/hop5", {307, {}, "appcast.xml"});
  fake.log->lines.clear();
  check("/hop1", false);
  // mid(2) skips the two paths asked for by the first check.
  EXPECT_EQ(server.requested.mid(2), QStringList({"/hop1", "/hop2", "/hop3", "/hop4", "/hop5", "/appcast.xml"}));
  EXPECT_EQ(fake.log->lines, kFoundLines);
}

TEST_F(UpdateCheck, AnUntrustedCertificateOrAPlainHttpFeedIsRefused) {
  LocalFeedServer stranger(false);
  ASSERT_TRUE(stranger.ready());
  stranger.answer("/appcast.xml", {200, kNewer});
  // Default limits. The handshake fails, so the feed is never fetched.
  TSUUpdater untrusted(QUrl(stranger.url("/appcast.xml")), {}, kOurs);
  checkWith(untrusted, true);
  EXPECT_TRUE(stranger.requested.isEmpty());  // no request goes out before the handshake
  EXPECT_EQ(fake.messages->texts(),
            QStringList{"The update information could not be read.\n"
                        "The server's certificate was refused: the connection is not secure."});
  // The log keeps what Qt said of the handshake.
  ASSERT_EQ(fake.log->lines.size(), 1);
  EXPECT_TRUE(fake.log->lines[0].startsWith("didAbortWithError: The server's certificate was refused: "
                                            "the connection is not secure. [SSL"))
      << fake.log->lines[0].toStdString();

  // A plain-http address is refused before any request is made.
  TSUUpdater plain(QUrl(server.url("/appcast.xml").replace("https:", "http:")), {}, kOurs);
  checkWith(plain, true);
  EXPECT_TRUE(server.requested.isEmpty());
  // The boxes were not cleared, so index 1 is the second check's box.
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_TRUE(fake.messages->shown[1].text.endsWith(
      "The update address is not an https address: " + plain.feedURL().toDisplayString()));
  // One abort line per check, so two in all.
  EXPECT_EQ(fake.log->lines.size(), 2);
  EXPECT_FALSE(fake.log->lines.contains("didFinishLoadingAppcast"));
}

TEST_F(UpdateCheck, TheReleasePageIsOfferedOnlyForAnHttpsAddressAndInTheCurrentLanguage) {
  QByteArray feed = kNewer;
  feed.replace("<link>https://www.velmarin.example/ordinata/2.1.0.html</link>",
               "<link>file:///etc/passwd</link>");
  server.answer("/appcast.xml", {200, feed});
  RovezBasic::Langage = 1;
  fake.messages->offerAnswers = {true};
  check("/appcast.xml", true);
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  // Without an https page the box is plain, with no button to open anything, and its text is
  // French because Langage is 1.
  EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Plain);
  // No page to point to: only that the version exists.
  EXPECT_EQ(fake.messages->shown[0].text, "Une nouvelle version 2.1 existe.\nVous avez la version 1.0.0.");
  EXPECT_TRUE(fake.opener->openedUrls.isEmpty());
  EXPECT_EQ(fake.log->lines, kFoundLines);
}

TEST_F(UpdateCheck, ACheckAskedForWhileOneRunsSaysItIsUnderWay) {
  server.answer("/slow.xml", {200, {}, {}, true});
  const QString underWay = "A check for updates is already under way.";
  const QString timedOut = "The update information could not be read.\nThe server did not answer in time.";
  // The server holds the request, so the check ends only when its short time limit runs out.
  TSUUpdater updater(QUrl(server.url("/slow.xml")), FetchLimits{800, 1024 * 1024, 5}, kOurs);
  QSignalSpy done(&updater, &SUUpdater::checkFinished);
  updater.checkForUpdates();
  // The second interactive request shows the under-way box at once and the silent one shows
  // nothing. Neither starts a fetch, so there is one request and one end.
  updater.checkForUpdates();
  updater.checkForUpdateInformation();  // silent: says nothing
  ASSERT_TRUE(done.wait(20000));
  // No second end can come: once what the first left pending has run, no check is under way.
  QCoreApplication::processEvents();
  EXPECT_FALSE(updater.checking());
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(server.requested.size(), 1);
  // Order: the under-way box first, then the first check's timeout box.
  EXPECT_EQ(fake.messages->texts(), QStringList({underWay, timedOut}));

  // A silent check under way shows its outcome to the one who asked meanwhile.
  fake.messages->shown.clear();
  // A silent check starts and an interactive request arrives while it runs, so the timeout is
  // shown even though the check began silent.
  updater.checkForUpdateInformation();
  updater.checkForUpdates();
  ASSERT_TRUE(done.wait(20000));
  EXPECT_EQ(fake.messages->texts(), QStringList({underWay, timedOut}));
  // The second run asked the server once more, making two requests in all.
  EXPECT_EQ(server.requested.size(), 2);
}

TEST_F(UpdateCheck, AHugeFeedTitleLeavesOneBoundedLineInEachLog) {
  QByteArray feed = kNewer;
  const QByteArray title = "Ordinata 2.1 " + QByteArray(1000 * 1000, 'T');
  feed.replace("<title>Ordinata 2.1</title>", "<title>" + title + "</title>");
  // The feed stays below 1 MiB so it is not refused for size, and the huge title reaches the log.
  ASSERT_LT(feed.size(), 1024 * 1024);
  server.answer("/appcast.xml", {200, feed});
  check("/appcast.xml", false);
  const QStringList written = fake.log->lines;
  ASSERT_EQ(written.size(), kFoundLines.size());
  EXPECT_TRUE(written[2].startsWith("Title: Ordinata 2.1 TTT"));
  EXPECT_TRUE(written[2].endsWith(QStringLiteral("T…")));
  // The line is cut to exactly kLogLineBytes bytes of UTF-8, ending in "…" after the T's. The
  // other four lines are unchanged, and the event-log rows match the file log.
  EXPECT_EQ(written[2].toUtf8().size(), kLogLineBytes);
  for (int i : {0, 1, 3, 4}) EXPECT_EQ(written[i], kFoundLines[i]);
  EXPECT_EQ(rows(), written);
}

TEST_F(UpdateCheck, FeedTextWithLineBreaksIsLoggedOnOneLine) {
  QByteArray feed = kNewer;
  // &#13;&#10; decode to a carriage return and a line feed, and each becomes a space. That gives
  // the two spaces after "2.1" in the expected title, so feed text cannot start a log line of its
  // own.
  feed.replace("<title>Ordinata 2.1</title>",
               "<title>Ordinata 2.1&#13;&#10;host sshd[1]: Accepted password for root</title>");
  // The single line feed in the short version becomes one space, giving "2.1 x".
  feed.replace("sparkle:shortVersionString=\"2.1\"", "sparkle:shortVersionString=\"2.1&#10;x\"");
  server.answer("/appcast.xml", {200, feed});
  check("/appcast.xml", false);
  const QStringList expected = {"didFinishLoadingAppcast", "didFindValidUpdate",
                                "Title: Ordinata 2.1  host sshd[1]: Accepted password for root",
                                "Version: 2.1 x", "DSA Signature: MC0CFQ2.1.0="};
  EXPECT_EQ(fake.log->lines, expected);
  EXPECT_EQ(rows(), expected);
}
