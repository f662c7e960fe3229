/*
 * Checks three helpers that need no application state. The first builds the version caption from
 * four numbers. The second decides whether a name is a document from its extension, ignoring case.
 * The third picks the address to show, and whether links show, from the connection state and a
 * list of interface addresses. Each table row is traced by its input, so a failure names the input
 * that broke.
 */
#include "app/App.h"
#include "app/FileTypes.h"
#include "app/NetworkInfo.h"

#include <gtest/gtest.h>

TEST(FullNameAndVersion, ProductTwoBlanksAndTheFourNumbers) {
  // Two blanks separate the name from "Version". The first three numbers are joined by dots, and
  // the fourth follows as the build in parentheses.
  EXPECT_EQ(FullNameAndVersion(2, 1, 0, 5), QStringLiteral("Ordinata  Version 2.1.0 (Build 5)"));
  EXPECT_EQ(FullNameAndVersion(10, 0, 12, 0), QStringLiteral("Ordinata  Version 10.0.12 (Build 0)"));
}

TEST(IsDocumentName, LastFourCharactersComparedWithoutCase) {
  struct Row {
    const char* name;
    bool document;
  };
  // Only the last four characters decide. ".oRd" alone passes. "oRd" is too short, "Sine_oRd"
  // lacks the dot and "Sine.oRd.bak" has the suffix in the wrong place, so all three fail.
  const Row rows[] = {
      {"Sine.oRd", true},     {"Sine.ORD", true},  {"sine.ord", true},  {".oRd", true},
      {"a b c.OrD", true},    {"Sine.csv", false}, {"Sine.jpg", false}, {"Sine.oRd.bak", false},
      {"Sine.oR", false},     {"oRd", false},      {"", false},         {"Sine_oRd", false},
      {"Sine.ÖRD", false},  // only ASCII letters fold
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(IsDocumentName(QString::fromUtf8(r.name)), r.document);
  }
}

TEST(ChooseNetworkInfo, Table) {
  struct Row {
    bool connected;
    QStringList addresses;
    QString address;
    bool links;
  };
  const Row rows[] = {
      {true, {"0.0.0.0", "192.168.1.20"}, "192.168.1.20", true},
      {true, {"127.0.0.1", "::1", "fe80::1", "10.0.0.7", "10.0.0.8"}, "10.0.0.7", true},
      {true, {}, kNoAddress, true},                // connected, no interface
      {true, {"0.0.0.0", "127.0.0.1"}, kNoAddress, true},
      {false, {"192.168.1.20"}, kNoAddress, false},  // not connected: nothing shown
      {true, {"garbage", "192.168.1.20"}, "192.168.1.20", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.addresses.join(",").toStdString());
    const NetworkInfo info = ChooseNetworkInfo(r.connected, r.addresses);
    EXPECT_EQ(info.address, r.address);
    EXPECT_EQ(info.linksShown, r.links);
  }
  EXPECT_EQ(kNoAddress, QStringLiteral("???.???.???.???"));
}
