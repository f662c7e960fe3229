#pragma once
#include "update/CheckFailure.h"

#include <QList>
#include <QString>

#include <optional>

// One release of an update feed (an RSS item with its enclosure).
struct SUAppcastItem {
  QString title;
  QString versionString;         // the enclosure's version: what versions are compared by
  QString shortVersionString;    // the enclosure's version for people; may be empty
  QString DSASignature;
  QString link;                  // the item's page
  QString releaseNotesLink;
  QString fileURL;               // the enclosure's address; never fetched

  // The version shown to the user: the short form when the feed gives one.
  QString displayVersionString() const {
    return shortVersionString.isEmpty() ? versionString : shortVersionString;
  }
};

// A loaded feed: its items in the feed's order.
struct SUAppcast {
  QList<SUAppcastItem> items;
};

// Reads an RSS update feed. Attributes and elements are matched by local name, whatever
// namespace prefix the feed gives them. A feed that is not well-formed XML, holds a DTD or has
// no rss/channel root gives nothing, with the reason's kind in `error` (the reader's own text
// and the line for XML that is not well-formed).
std::optional<SUAppcast> ParseAppcast(const QByteArray& data, CheckFailure* error = nullptr);

// Compares two version texts numerically, component by component ("1.10" after "1.9"; a
// missing component counts as 0, so "1.2" equals "1.2.0"). A component counts by its leading
// digits. Gives -1, 0 or 1.
int CompareVersions(const QString& a, const QString& b);

// Whether a text can be compared at all: its first component starts with a digit.
bool IsComparableVersion(const QString& version);

// The item with the highest version above `current`, or nullptr when there is none.
const SUAppcastItem* BestUpdate(const SUAppcast& feed, const QString& current);
