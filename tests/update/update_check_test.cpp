#include "local_feed_server.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/RovezBasic.h"
#include "update/TSUUpdater.h"
#include "update/WEventLog.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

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
  static QStringList rows() {
    QStringList out;
    for (int i = 0; i < WEventLog().List->count(); ++i) out << WEventLog().List->item(i)->text();
    return out;
  }
};

const QByteArray kNewer = Appcast({{"0.9.0", "0.9"}, {"2.1.0", "2.1"}, {"1.5.0", "1.5"}});
const QByteArray kOlder = Appcast({{"0.9.0", "0.9"}, {"1.0.0", "1.0"}});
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
  EXPECT_TRUE(box.explanation.startsWith("You have version 1.0.0."));
  EXPECT_EQ(box.buttons, QStringList({"Open the release page", "Later"}));
  EXPECT_EQ(fake.opener->openedUrls, QStringList{"https://www.velmarin.example/ordinata/2.1.0.html"});
  EXPECT_EQ(server.requested, QStringList{"/appcast.xml"});

  // Without a browser the address is shown, so the choice does not vanish without a trace.
  fake.messages->shown.clear();
  fake.messages->offerAnswers = {true};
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
  EXPECT_EQ(rows(), kNotFoundLines + kNotFoundLines);
  EXPECT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.opener->openedUrls.isEmpty());
}

TEST_F(UpdateCheck, FailuresAreShownAndRaiseNoNotification) {
  const QByteArray huge(2 * 1024 * 1024, ' ');
  server.answer("/bad.xml", {200, "<rss><channel><item><title>2.0</item></channel></rss>"});
  server.answer("/huge.xml", {200, huge});
  server.answer("/huge-unannounced.xml", {200, huge, {}, false, true});
  server.answer("/silent.xml", {200, {}, {}, true});
  server.answer("/to-http.xml", {302, {}, server.url("/appcast.xml").replace("https:", "http:").toUtf8()});
  server.answer("/appcast.xml", {200, kNewer});
  struct Case {
    const char* path;
    QString expected;  // the start of the box's second line
  };
  const Case cases[] = {
      {"/bad.xml", "The update information is not a valid feed (XML error at line 1"},
      {"/missing.xml", "The server answered with HTTP status 404."},
      {"/huge.xml", "The update information is larger than the size limit."},
      {"/huge-unannounced.xml", "The update information is larger than the size limit."},
      {"/silent.xml", "The server did not answer in time."},
      {"/to-http.xml", "The server sent the check on to an address that is not https: http://127.0.0.1:"},
  };
  for (const Case& c : cases) {
    fake.messages->shown.clear();
    check(c.path, true, FetchLimits{1500, 1024 * 1024, 5});
    ASSERT_EQ(fake.messages->shown.size(), 1u) << c.path;
    const QStringList lines = fake.messages->shown[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2) << c.path;
    EXPECT_EQ(lines[0], "The update information could not be read.");
    EXPECT_TRUE(lines[1].startsWith(c.expected)) << c.path << ": " << lines[1].toStdString();
  }
  EXPECT_TRUE(fake.log->lines.isEmpty());
  EXPECT_TRUE(rows().isEmpty());
  // The plain-http address the server pointed to was never asked for.
  EXPECT_FALSE(server.requested.contains("/appcast.xml"));
}

TEST_F(UpdateCheck, ARedirectToHttpsIsFollowed) {
  server.answer("/old-place.xml", {302, {}, server.url("/appcast.xml").toUtf8()});
  server.answer("/appcast.xml", {200, kNewer});
  check("/old-place.xml", false);
  EXPECT_EQ(server.requested, QStringList({"/old-place.xml", "/appcast.xml"}));
  EXPECT_EQ(fake.log->lines, kFoundLines);
  EXPECT_TRUE(fake.messages->shown.empty());
}

TEST_F(UpdateCheck, AnUntrustedCertificateOrAPlainHttpFeedIsRefused) {
  LocalFeedServer stranger(false);
  ASSERT_TRUE(stranger.ready());
  stranger.answer("/appcast.xml", {200, kNewer});
  TSUUpdater untrusted(QUrl(stranger.url("/appcast.xml")), {}, kOurs);
  checkWith(untrusted, true);
  EXPECT_TRUE(stranger.requested.isEmpty());  // no request goes out before the handshake
  ASSERT_EQ(fake.messages->shown.size(), 1u);
  EXPECT_TRUE(fake.messages->shown[0].text.startsWith("The update information could not be read.\n"));

  TSUUpdater plain(QUrl(server.url("/appcast.xml").replace("https:", "http:")), {}, kOurs);
  checkWith(plain, true);
  EXPECT_TRUE(server.requested.isEmpty());
  ASSERT_EQ(fake.messages->shown.size(), 2u);
  EXPECT_TRUE(fake.messages->shown[1].text.endsWith(
      "The update address is not an https address: " + plain.feedURL().toDisplayString()));
  EXPECT_TRUE(fake.log->lines.isEmpty());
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
  EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Plain);
  EXPECT_TRUE(fake.messages->shown[0].text.startsWith("Une nouvelle version 2.1 existe.\nVous avez la version 1.0.0."));
  EXPECT_TRUE(fake.opener->openedUrls.isEmpty());
  EXPECT_EQ(fake.log->lines, kFoundLines);
}

TEST_F(UpdateCheck, ACheckAskedForWhileOneRunsIsIgnored) {
  server.answer("/slow.xml", {200, {}, {}, true});
  TSUUpdater updater(QUrl(server.url("/slow.xml")), FetchLimits{800, 1024 * 1024, 5}, kOurs);
  QSignalSpy done(&updater, &SUUpdater::checkFinished);
  updater.checkForUpdates();
  updater.checkForUpdates();
  updater.checkForUpdateInformation();
  ASSERT_TRUE(done.wait(20000));
  QTest::qWait(300);
  EXPECT_EQ(done.count(), 1);
  EXPECT_EQ(server.requested.size(), 1);
  EXPECT_EQ(fake.messages->shown.size(), 1u);
}
