/*
 * Checks the version helpers of ZelGlobals and TFont::Init, with the journal catching the notes
 * they show. GetZelVersion reads three dot-separated parts as hundreds, tens and units: "2.0.5"
 * gives 205 and "1.10.0" gives 100 + 100 + 0 = 200.
 */
#include "journal.h"

#include "controls/TFont.h"
#include "controls/ZelGlobals.h"

#include <gtest/gtest.h>

using controls_test::JournalPlatform;

TEST(KitVersion, GetZelVersionTable) {
  struct Case {
    QString text;
    std::int32_t expected;
    bool note;
  };
  // A part that is not a number counts as 0 with no note; any count of parts other than three
  // gives 0 and the note.
  const Case cases[] = {
      {"2.0.5", 205, false},  {"1.10.0", 200, false}, {"2.0.0", 200, false},
      {"0.0.0", 0, false},    {"2.0", 0, true},       {"2.0.5.1", 0, true},
      {"", 0, true},          {"a.b.c", 0, false},    {"3.x.7", 307, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    JournalPlatform platform;
    EXPECT_EQ(ZelGlobals::GetZelVersion(c.text), c.expected);
    if (c.note) {
      EXPECT_EQ(platform.journal.entries,
                QStringList{"note:This version string: " + c.text + " is not correctly formated"});
    } else {
      EXPECT_TRUE(platform.journal.entries.isEmpty());
    }
  }
}

// A version different from KitVersion gives one note naming both versions.
TEST(KitVersion, AnOlderClassWarnsAndTheCurrentOneDoesNot) {
  JournalPlatform platform;
  ZelGlobals::CheckKitVersion("CEditNum version: (", ZelGlobals::KitVersion);
  EXPECT_TRUE(platform.journal.entries.isEmpty());
  ZelGlobals::CheckKitVersion("STText version: (", "2.0.4");
  EXPECT_EQ(platform.journal.entries,
            QStringList{"note:Warning !\nSTText version: (2.0.4) is not current version: (2.0.5)."});
}

TEST(KitVersion, FontRecordStartsAsTheSystemFont) {
  TFont f;
  f.Name = "Helvetica";
  f.Bold = true;
  f.Colour = 0xFF0000;
  f.Init();
  EXPECT_EQ(f.Name, "System");
  EXPECT_EQ(f.Size, 0);
  EXPECT_FALSE(f.Bold || f.Italic || f.UnderLine);
  EXPECT_EQ(f.Colour, 0u);
}
