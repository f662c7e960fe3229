/*
 * Parses an RSS update feed into its items, each read from its enclosure attributes and its title,
 * link and release-notes texts. It then compares dotted version strings numerically to pick the
 * highest item newer than the running version. ParseAppcast refuses a DTD, a non-rss root,
 * malformed XML and a feed without a channel, reporting why through CheckFailure when one is
 * given.
 */
#include "update/Appcast.h"

#include <QStringView>
#include <QXmlStreamReader>

namespace {

// Matches on the local name only, so a prefixed attribute counts too. The first match wins and is
// trimmed; an absent attribute gives an empty string.
QString attribute(const QXmlStreamAttributes& attributes, QLatin1String localName) {
  for (const QXmlStreamAttribute& a : attributes)
    if (a.name() == localName) return a.value().toString().trimmed();
  return QString();
}

// Reads one <item> up to its end tag.
SUAppcastItem readItem(QXmlStreamReader& xml) {
  SUAppcastItem item;
  // Depth counts open elements from the item inward, where 1 means directly inside <item>; the
  // item's end tag takes it to 0 and ends the loop. readElementText and skipCurrentElement consume
  // their own end tags, so they leave the depth as it was.
  const qint64 itemDepth = 1;
  qint64 depth = itemDepth;
  while (depth > 0 && !xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement) {
      --depth;
      continue;
    }
    if (token != QXmlStreamReader::StartElement) continue;
    if (depth != itemDepth) {  // inside an element we do not read
      ++depth;
      continue;
    }
    const QStringView name = xml.name();
    if (name == QLatin1String("enclosure")) {
      const QXmlStreamAttributes a = xml.attributes();
      item.versionString = attribute(a, QLatin1String("version"));
      item.shortVersionString = attribute(a, QLatin1String("shortVersionString"));
      item.DSASignature = attribute(a, QLatin1String("dsaSignature"));
      item.fileURL = attribute(a, QLatin1String("url"));
      xml.skipCurrentElement();
    } else if (name == QLatin1String("title")) {
      item.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (name == QLatin1String("link")) {
      item.link = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else if (name == QLatin1String("releaseNotesLink")) {
      item.releaseNotesLink = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    } else {
      // An unknown child such as <description> raises the depth, so anything inside it is skipped
      // until its end tag.
      ++depth;
    }
  }
  return item;
}

// Leading digits of a component, without leading zeros ("" for none or all zeros).
QStringView numberPart(QStringView component) {
  // Only ASCII digits count: "10b" gives "10", "007" gives "7", and "000" or "b2" give "".
  qsizetype end = 0;
  while (end < component.size() && component[end].isDigit() && component[end].unicode() < 128)
    ++end;
  QStringView digits = component.left(end);
  while (!digits.isEmpty() && digits.front() == u'0') digits = digits.mid(1);
  return digits;
}

}  // namespace

std::optional<SUAppcast> ParseAppcast(const QByteArray& data, CheckFailure* error) {
  const auto refuse = [error](CheckFailure::Kind kind, int line = 0, const QString& text = {}) {
    if (error) *error = CheckFailure{kind, line, {}, text};
    return std::nullopt;
  };
  QXmlStreamReader xml(data);
  SUAppcast feed;
  bool sawRoot = false, sawChannel = false;
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    // A feed needs no entity declarations; refusing them keeps expansion out of the picture.
    if (token == QXmlStreamReader::DTD) return refuse(CheckFailure::Kind::DeclaresDtd);
    if (token != QXmlStreamReader::StartElement) continue;
    const QStringView name = xml.name();
    if (!sawRoot) {
      sawRoot = true;
      if (name != QLatin1String("rss")) return refuse(CheckFailure::Kind::NotRss);
    } else if (name == QLatin1String("channel")) {
      sawChannel = true;
    } else if (name == QLatin1String("item") && sawChannel) {
      feed.items.push_back(readItem(xml));
    }
  }
  // On an XML error atEnd turns true, so the loop stops and the error is reported here with its
  // line.
  if (xml.hasError())
    return refuse(CheckFailure::Kind::NotWellFormed, static_cast<int>(xml.lineNumber()),
                  xml.errorString());
  if (!sawChannel) return refuse(CheckFailure::Kind::NoChannel);
  return feed;
}

int CompareVersions(const QString& a, const QString& b) {
  const QStringList pa = a.trimmed().split(u'.');
  const QStringList pb = b.trimmed().split(u'.');
  const qsizetype n = std::max(pa.size(), pb.size());
  for (qsizetype i = 0; i < n; ++i) {
    // Digit strings without leading zeros compare by length first, so no size limit applies.
    const QStringView da = i < pa.size() ? numberPart(pa[i]) : QStringView();
    const QStringView db = i < pb.size() ? numberPart(pb[i]) : QStringView();
    // Comparing "1.10" with "1.9", the second parts "10" and "9" differ in length, so "1.10" is
    // newer. A missing part counts as empty, so "1" equals "1.0", and "2b" equals "2".
    if (da.size() != db.size()) return da.size() < db.size() ? -1 : 1;
    const int c = da.compare(db);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  return 0;
}

bool IsComparableVersion(const QString& version) {
  const QString t = version.trimmed();
  // After trimming, the version must start with an ASCII digit.
  return !t.isEmpty() && t.front().isDigit() && t.front().unicode() < 128;
}

const SUAppcastItem* BestUpdate(const SUAppcast& feed, const QString& current) {
  const SUAppcastItem* best = nullptr;
  for (const SUAppcastItem& item : feed.items) {
    if (!IsComparableVersion(item.versionString)) continue;
    // Only a strictly greater version replaces the best, so among equal versions the first item in
    // the feed stays.
    if (!best || CompareVersions(item.versionString, best->versionString) > 0) best = &item;
  }
  // Only an item newer than current is returned. The pointer refers into feed.items and is valid
  // as long as feed is unchanged.
  if (best && CompareVersions(best->versionString, current) > 0) return best;
  return nullptr;
}
