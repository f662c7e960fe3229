/*
 * Tests the update-feed reader. ParseAppcast turns an RSS feed into items and reports any refusal
 * through a CheckFailure whose kind and line number say why. CompareVersions orders dotted version
 * strings component by component, and BestUpdate picks the newest item above the running version.
 */
#include "update/Appcast.h"

#include <gtest/gtest.h>

TEST(Appcast, ReadsItemsWhateverTheNamespacePrefix) {
  // The feed holds traps: a channel title that is not an item's, a CDATA description containing a
  // title tag, and an unusual namespace prefix, so attributes must be matched by namespace, not by
  // prefix.
  const QByteArray xml = R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:sp="http://www.andymatuschak.org/xml-namespaces/sparkle">
 <channel><title>Feed title, not an item's</title>
  <item>
   <title>Ordinata 2.1</title>
   <link>https://example.test/2.1.html</link>
   <sp:releaseNotesLink>https://example.test/notes-2.1.html</sp:releaseNotesLink>
   <description><![CDATA[<title>not this one</title>]]></description>
   <enclosure url="https://example.test/o.tgz" sp:version="210" sp:shortVersionString="2.1"
              sp:dsaSignature="MCwCFA=="/>
  </item>
  <item><title></title><enclosure version="3"/></item>
 </channel>
</rss>)";
  CheckFailure error;
  const auto feed = ParseAppcast(xml, &error);
  ASSERT_TRUE(feed) << error.toolkitText.toStdString();
  EXPECT_EQ(error.kind, CheckFailure::Kind::None);
  // The second item has an empty title and an unprefixed version attribute, and it is still kept.
  ASSERT_EQ(feed->items.size(), 2);
  const SUAppcastItem& a = feed->items[0];
  EXPECT_EQ(a.title, "Ordinata 2.1");
  EXPECT_EQ(a.versionString, "210");
  EXPECT_EQ(a.displayVersionString(), "2.1");
  EXPECT_EQ(a.DSASignature, "MCwCFA==");
  EXPECT_EQ(a.link, "https://example.test/2.1.html");
  EXPECT_EQ(a.releaseNotesLink, "https://example.test/notes-2.1.html");
  EXPECT_EQ(a.fileURL, "https://example.test/o.tgz");
  // Without a short version the version itself is shown.
  EXPECT_EQ(feed->items[1].title, "");
  EXPECT_EQ(feed->items[1].displayVersionString(), "3");
}

TEST(Appcast, RefusesWhatIsNotAFeedByKind) {
  using Kind = CheckFailure::Kind;
  struct Case {
    const char* xml;
    Kind kind;
    int line;  // where the XML breaks
  };
  const Case cases[] = {
      {"", Kind::NotWellFormed, 1},                                          // empty body
      {"<rss><channel>\n<item><title>x</item></channel></rss>", Kind::NotWellFormed, 2},
      {"<html><body>Not found</body></html>", Kind::NotRss, 0},             // an error page
      {"<rss version=\"2.0\"></rss>", Kind::NoChannel, 0},
      {"<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaa\">]>"
       "<rss><channel><item><title>&a;</title></item></channel></rss>",
       Kind::DeclaresDtd, 0},
  };
  for (const Case& c : cases) {
    CheckFailure error;
    EXPECT_FALSE(ParseAppcast(QByteArray(c.xml), &error)) << c.xml;
    EXPECT_EQ(error.kind, c.kind) << c.xml;
    EXPECT_EQ(error.number, c.line) << c.xml;
    // Only a reader's error has words of the reader's own, which go to the logs.
    EXPECT_EQ(error.toolkitText.isEmpty(), c.kind != Kind::NotWellFormed) << c.xml;
  }
}

TEST(Appcast, ComparesVersionsNumericallyByComponent) {
  struct Case {
    const char *a, *b;
    int expected;
  };
  // 1.10 beats 1.9 because 10 > 9 as numbers. Missing trailing parts count as zero (2.0.0 = 2),
  // leading zeros are ignored (1.02 = 1.2), and the 30-digit pair differs only in its last digits.
  // Letters after the digits, as in b3, are ignored, and spaces around the string are trimmed.
  const Case cases[] = {
      {"1.10", "1.9", 1},         {"1.9", "1.10", -1},     {"2.0.0", "2", 0},
      {"1.2", "1.2.0.0", 0},      {"1.2.1", "1.2", 1},     {"10.0", "9.99.99", 1},
      {"1.02", "1.2", 0},         {"1.0.0.0", "1.0.0.1", -1},
      {"123456789012345678901234567890", "123456789012345678901234567889", 1},  // no overflow
      {"2.1b3", "2.1", 0},        {"2.1b3", "2.2", -1},     {" 3.0 ", "3", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the arguments must negate the result in every case.
    EXPECT_EQ(CompareVersions(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

TEST(Appcast, BestUpdateIsTheHighestItemAboveOurs) {
  SUAppcast feed;
  for (const char* v : {"1.5", "1.10", "", "beta", "1.9.9"}) {
    SUAppcastItem item;
    item.versionString = v;
    feed.items.push_back(item);
  }
  const SUAppcastItem* best = BestUpdate(feed, "1.0.0.0");
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(best->versionString, "1.10");
  // The comparison is strict: an item equal to the running version, 1.10 against 1.10.0, is not
  // offered.
  EXPECT_EQ(BestUpdate(feed, "1.10.0"), nullptr);  // equal is not newer
  EXPECT_EQ(BestUpdate(feed, "2"), nullptr);
  EXPECT_EQ(BestUpdate(SUAppcast{}, "1.0"), nullptr);
}
