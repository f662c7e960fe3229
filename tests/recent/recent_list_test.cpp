/*
 * Exercises the list functions behind the recent-files menu. RecentCaption keeps the tail of a
 * path, while AddEntry, RemoveEntry, SamePath and IsStorablePath keep a list of paths and a
 * parallel list of captions in step. The tests show the list runs from oldest to newest and fills
 * to kMaxRecents (15) entries. AddEntry returns true when the path was already listed and false
 * when it appended it, and paths compare by exact text.
 */
#include "recent/RecentList.h"

#include <gtest/gtest.h>

using namespace OpenRecentModule_200;

TEST(RecentCaption, LastTwoComponents) {
  struct Case {
    const char* path;
    const char* caption;
  };
  // Every row matches keeping what follows the second-to-last slash: "Graphs/sine.oRd" from the
  // first row, the whole text when there are fewer than two slashes, and "Folder/" when the path
  // ends in a slash.
  const Case cases[] = {
      {"/home/ana/Graphs/sine.oRd", "Graphs/sine.oRd"},
      {"/sine.oRd", "/sine.oRd"},
      {"sine.oRd", "sine.oRd"},
      {"/home/ana/Folder/", "Folder/"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RecentCaption(QString::fromUtf8(c.path)), QString::fromUtf8(c.caption)) << c.path;
}

TEST(RecentList, AddAppendsSwapsAndDropsTheOldest) {
  QStringList paths, captions;
  EXPECT_FALSE(AddEntry(paths, captions, "/d/A.oRd"));
  EXPECT_FALSE(AddEntry(paths, captions, "/d/B.oRd"));
  EXPECT_FALSE(AddEntry(paths, captions, "/d/C.oRd"));
  EXPECT_EQ(paths, QStringList({"/d/A.oRd", "/d/B.oRd", "/d/C.oRd"}));

  // Re-adding the oldest exchanges it with the newest; the middle stays.
  EXPECT_TRUE(AddEntry(paths, captions, "/d/A.oRd"));
  // Only positions 0 and 2 trade places, so B keeps index 1, and each caption moves with its path.
  EXPECT_EQ(paths, QStringList({"/d/C.oRd", "/d/B.oRd", "/d/A.oRd"}));
  EXPECT_EQ(captions, QStringList({"d/C.oRd", "d/B.oRd", "d/A.oRd"}));

  // Re-adding the newest changes nothing.
  EXPECT_TRUE(AddEntry(paths, captions, "/d/A.oRd"));
  EXPECT_EQ(paths, QStringList({"/d/C.oRd", "/d/B.oRd", "/d/A.oRd"}));
}

TEST(RecentList, AFullListDropsIndexZeroOnlyForANewPath) {
  QStringList paths, captions;
  // Fills the list exactly, with P0 at index 0 through P14 at index 14.
  for (int i = 0; i < kMaxRecents; ++i) AddEntry(paths, captions, QStringLiteral("/p/P%1").arg(i));
  ASSERT_EQ(paths.size(), 15);

  // In a full list, a path that is already listed drops nothing: P3 at index 3 and P14 at the last
  // index change places.
  EXPECT_TRUE(AddEntry(paths, captions, "/p/P3"));
  EXPECT_EQ(paths.size(), 15);
  EXPECT_EQ(paths.first(), QStringLiteral("/p/P0"));
  EXPECT_EQ(paths.last(), QStringLiteral("/p/P3"));
  EXPECT_EQ(paths[3], QStringLiteral("/p/P14"));

  // Only a new path pushes out index 0 (P0), so P1 becomes first and the new path is appended as
  // the newest, with its caption.
  EXPECT_FALSE(AddEntry(paths, captions, "/p/New"));
  EXPECT_EQ(paths.size(), 15);
  EXPECT_EQ(paths.first(), QStringLiteral("/p/P1"));
  EXPECT_EQ(paths.last(), QStringLiteral("/p/New"));
  EXPECT_EQ(captions.last(), QStringLiteral("p/New"));
  EXPECT_EQ(captions.size(), paths.size());
}

TEST(RecentList, PathsCompareExactlySoCaseMakesTwoEntries) {
  QStringList paths, captions;
  AddEntry(paths, captions, "/d/Case.oRd");
  AddEntry(paths, captions, "/d/other.oRd");
  const struct {
    const char* path;
    bool listed;
  } cases[] = {
      {"/d/Case.oRd", true},
      {"/d/CASE.oRd", false},
      {"/d/case.ord", false},
      {"/D/Case.oRd", false},
      {"/d/Case.oRd ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(SamePath("/d/Case.oRd", c.path), c.listed);
    QStringList p = paths, k = captions;
    // Each variant differs from the listed path in one way (letter case, extension case, folder
    // case or a trailing space), and each one is appended as a third entry instead of being
    // exchanged.
    EXPECT_EQ(AddEntry(p, k, c.path), c.listed);  // true: exchanged, not added
    EXPECT_EQ(p.size(), c.listed ? 2 : 3);
    EXPECT_EQ(p.last(), QString::fromUtf8(c.path));
  }
  // Both spellings listed: removing one leaves the other.
  AddEntry(paths, captions, "/d/CASE.oRd");
  EXPECT_TRUE(RemoveEntry(paths, captions, "/d/CASE.oRd"));
  EXPECT_EQ(paths, QStringList({"/d/Case.oRd", "/d/other.oRd"}));
  // Once that spelling is gone, RemoveEntry reports false.
  EXPECT_FALSE(RemoveEntry(paths, captions, "/d/CASE.oRd"));
}

TEST(RecentList, RemoveTakesOutOneEntryWithItsCaption) {
  QStringList paths, captions;
  for (const char* p : {"/a/A", "/a/B", "/a/C"}) AddEntry(paths, captions, p);
  EXPECT_FALSE(RemoveEntry(paths, captions, "/a/Z"));
  EXPECT_EQ(paths.size(), 3);
  EXPECT_TRUE(RemoveEntry(paths, captions, "/a/B"));
  EXPECT_EQ(paths, QStringList({"/a/A", "/a/C"}));
  EXPECT_EQ(captions, QStringList({"a/A", "a/C"}));
}

TEST(RecentList, APathWithALineBreakCannotBeStored) {
  EXPECT_TRUE(IsStorablePath("/home/ana/sine.oRd"));
  // An empty path is accepted, while a line feed or carriage return anywhere in the path rejects
  // it.
  EXPECT_TRUE(IsStorablePath(""));
  EXPECT_FALSE(IsStorablePath("/home/ana/two\nlines.oRd"));
  EXPECT_FALSE(IsStorablePath("/home/ana/cr\r.oRd"));
}
