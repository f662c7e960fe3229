/*
 * Works through the application fixture. GetNetworkInterface must store the chosen address in
 * IPAdress and show or hide the About box's two links to match. GetDateTimeStr must format the
 * current date by the system locale for the kinds "short" and "long", written in any case. The
 * About box is shown before each network read, so the test also sees that it is hidden afterwards
 * and that no message was raised.
 */
#include "app_fixture.h"

#include "ui/AboutDlg.h"

#include <QDate>
#include <QLocale>

namespace {
class Network : public AppFixture {};
class DateTime : public AppFixture {};
}  // namespace

TEST_F(Network, TheAddressAndTheAboutBoxLinksFollowTheConnection) {
  struct Row {
    bool connected;
    QStringList addresses;
    QString ip;
    bool links;
  };
  const Row rows[] = {
      {true, {"0.0.0.0", "192.168.0.12"}, "192.168.0.12", true},
      {true, {}, "???.???.???.???", true},
      {false, {"192.168.0.12"}, "???.???.???.???", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.addresses.join(',').toStdString());
    // Each row sets the connection state and addresses that the next GetNetworkInterface call will
    // see.
    fakes.network->isConnected = r.connected;
    fakes.network->addresses = r.addresses;
    AboutDlg().show();
    app->GetNetworkInterface();
    EXPECT_EQ(app->IPAdress, r.ip);
    EXPECT_EQ(!AboutDlg().STURL->isHidden(), r.links);
    EXPECT_EQ(!AboutDlg().STUpdate->isHidden(), r.links);
    EXPECT_FALSE(AboutDlg().isVisible());
    EXPECT_TRUE(fakes.messages->shown.empty());
  }
}

TEST_F(DateTime, KindsInAnyCase) {
  const QLocale locale = QLocale::system();
  const QString shortDate = locale.toString(QDate::currentDate(), QLocale::ShortFormat);
  const QString longDate = locale.toString(QDate::currentDate(), QLocale::LongFormat);
  // Only the date and the blank after it are compared, because the time that follows changes while
  // the test runs.
  EXPECT_TRUE(app->GetDateTimeStr(QStringLiteral("short")).startsWith(shortDate + ' '));
  EXPECT_TRUE(app->GetDateTimeStr(QStringLiteral("Short")).startsWith(shortDate + ' '));
  EXPECT_TRUE(app->GetDateTimeStr(QStringLiteral("LONG")).startsWith(longDate + ' '));
  EXPECT_TRUE(app->GetDateTimeStr(QStringLiteral("lOnG")).startsWith(longDate + ' '));
  // Any other kind, the empty one included, yields an empty string, not some default format.
  EXPECT_EQ(app->GetDateTimeStr(QStringLiteral("medium")), QString());
  EXPECT_EQ(app->GetDateTimeStr(QString()), QString());
}
