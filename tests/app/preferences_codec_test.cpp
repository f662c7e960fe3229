#include "app/PreferencesCodec.h"
#include "recent/RecentList.h"

#include <gtest/gtest.h>

#include <random>


namespace {

// The lines of a version-5 file written from `d`, to be damaged by a test.
QList<QByteArray> linesOf(const PreferencesData& d) {
  QList<QByteArray> lines = EncodePreferences(d).split('\n');
  lines.removeLast();  // the empty piece after the last line end
  return lines;
}

QByteArray fileOf(const QList<QByteArray>& lines) { return lines.join('\n') + '\n'; }

PreferencesData sample() {
  PreferencesData d;
  d.longueur = 99.25;
  d.unit = 2;
  d.langage = 1;
  d.orientation = 2;
  d.mwTop = 140;
  d.mwLeft = 230;
  d.recents = {"/d/x/A.oRd", "/d/y/B é.oRd"};
  d.indexDefaultRecent = 4;
  d.checkAtStart = true;
  d.automatic = false;
  d.AxisColor = 0x123456;
  d.BgkColor = 0xABCDEF;
  d.StrokeColor = 0x00FF00;
  d.AxisThickness = 5;
  d.StrokeThickness = 6;
  d.mantissaSize = 9;
  return d;
}

// Line numbers (from 0) of a file with no recent path; n paths move the later ones by n.
constexpr int kCount = 14, kAxisRed = 20, kAxisWidth = 29, kStrokeWidth = 30;

}  // namespace

TEST(PreferencesCodec, WhatIsWrittenReadsBackTheSame) {
  const PreferencesData written = sample();
  const QByteArray bytes = EncodePreferences(written);
  EXPECT_EQ(bytes.count('\n'), 33 + 2);
  EXPECT_TRUE(bytes.startsWith("PrefsVersion\n5\nRef Length\n99.25000\nUnits\n2\n"));
  EXPECT_EQ(DecodePreferences(bytes, PreferencesData()), written);

  // Following the system's language is the one value that asks for something on reading.
  PreferencesData follows = written;
  follows.automatic = true;
  const PreferencesData read = DecodePreferences(EncodePreferences(follows), written);
  EXPECT_TRUE(read.automatic);
  EXPECT_TRUE(read.languageFromSystem);
}

TEST(PreferencesCodec, PenWidthsAndColoursComeIntoRange) {
  struct Row {
    const char* name;
    int line;  // in a file without recent paths
    QByteArray text;
    std::int32_t PreferencesData::*width;  // the field the row looks at: a width...
    std::uint32_t PreferencesData::*colour;  // ...or a colour
    std::uint32_t expected;
  };
  using D = PreferencesData;
  // On disk: axis 0x123456, paper 0xABCDEF, curve 0x00FF00. In memory: 0x010203, 0x040506,
  // 0x070809; a component that is not a number keeps the one in memory.
  const Row rows[] = {
      {"negative width", kAxisWidth, "-5", &D::AxisThickness, nullptr, 1},
      {"zero width", kStrokeWidth, "0", &D::StrokeThickness, nullptr, 1},
      {"huge width", kStrokeWidth, "2147483647", &D::StrokeThickness, nullptr, 100},
      {"width past Int32", kAxisWidth, "1e300", &D::AxisThickness, nullptr, 100},
      {"width in range", kAxisWidth, "37", &D::AxisThickness, nullptr, 37},
      {"component past 255", kAxisRed, "300", nullptr, &D::AxisColor, 0xFF3456},
      {"negative component", kAxisRed + 1, "-4", nullptr, &D::AxisColor, 0x120056},
      {"component that is a word", kAxisRed + 2, "blue", nullptr, &D::AxisColor, 0x123403},
      {"empty component", kAxisRed + 3, "", nullptr, &D::BgkColor, 0x04CDEF},
      {"NaN component", kAxisRed + 7, "nan", nullptr, &D::StrokeColor, 0x000800},
      {"number then text", kAxisRed + 6, " 7 apples", nullptr, &D::StrokeColor, 0x07FF00},
  };
  PreferencesData onDisk = sample();
  onDisk.recents.clear();
  PreferencesData inMemory = sample();
  inMemory.AxisColor = 0x010203;
  inMemory.BgkColor = 0x040506;
  inMemory.StrokeColor = 0x070809;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    QList<QByteArray> lines = linesOf(onDisk);
    lines[r.line] = r.text;
    const PreferencesData read = DecodePreferences(fileOf(lines), inMemory);
    const std::uint32_t got = r.width ? std::uint32_t(read.*r.width) : read.*r.colour;
    EXPECT_EQ(got, r.expected);
  }
}

TEST(PreferencesCodec, TwoHundredThousandPathsKeepTheNewestFifteen) {
  PreferencesData d = sample();
  d.recents.clear();
  for (int i = 0; i < 200000; ++i) d.recents << QStringLiteral("/docs/f%1/Doc%1.oRd").arg(i);
  const PreferencesData read = DecodePreferences(EncodePreferences(d), PreferencesData());
  ASSERT_EQ(read.recents.size(), OpenRecentModule_200::kMaxRecents);
  EXPECT_EQ(read.recents.first(), d.recents[200000 - 15]);
  EXPECT_EQ(read.recents.last(), d.recents.last());
  // The lines after the paths are read in their places.
  EXPECT_EQ(read.indexDefaultRecent, 4);
  EXPECT_EQ(read.StrokeThickness, 6);
  EXPECT_EQ(read.mantissaSize, 9);
}

TEST(PreferencesCodec, PathsAreRecordedAsTheRecentListRecordsThem) {
  // A path listed again is exchanged with the newest; one with a line break is never listed.
  const QList<QStringList> cases = {
      {"/a/1", "/a/2", "/a/3", "/a/1"},
      {"/a/1", "/a/1", "/a/1"},
      {"/a/1", "/a/b\rc", "/a/2"},
      {"", "/a/2"},
  };
  for (const QStringList& paths : cases) {
    SCOPED_TRACE(paths.join('|').toStdString());
    QStringList expected, captions;
    for (const QString& p : paths)
      if (OpenRecentModule_200::IsStorablePath(p)) OpenRecentModule_200::AddEntry(expected, captions, p);
    PreferencesData d = sample();
    d.recents = paths;
    EXPECT_EQ(DecodePreferences(EncodePreferences(d), PreferencesData()).recents, expected);
  }
}

TEST(PreferencesCodec, ACountBeyondTheFileStopsAtItsEnd) {
  struct Row {
    const char* count;
    QStringList paths;
  };
  const Row rows[] = {{"1000000000", {"/a/Only.oRd"}}, {"2147483647", {}}, {"-3", {}}, {"abc", {}}};
  PreferencesData current = sample();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    QList<QByteArray> lines = linesOf(PreferencesData()).mid(0, kCount);
    lines << r.count;
    for (const QString& p : r.paths) lines << p.toUtf8();
    const PreferencesData read = DecodePreferences(fileOf(lines), current);
    EXPECT_EQ(read.recents, r.paths);
    EXPECT_EQ(read.indexDefaultRecent, -1);  // the list read replaces the one in memory
    EXPECT_EQ(read.checkAtStart, current.checkAtStart);
    EXPECT_EQ(read.StrokeThickness, current.StrokeThickness);
  }
}

TEST(PreferencesCodec, ACountLargerThanThePathsLeavesTheLinesAfterThemTheirMeaning) {
  // The paths end at the count or at the default index after them, whichever comes first.
  struct Row {
    const char* count;
    int paths;  // written after the count
    int kept;   // the newest of them kept
  };
  const Row rows[] = {
      {"2147483647", 2, 2}, {"1000", 0, 0},  {"16", 15, 15}, {"15", 15, 15},
      {"20", 20, 15},       {"3", 3, 3},     {"1e300", 1, 1}, {"0", 0, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    PreferencesData written = sample();
    written.recents.clear();
    for (int i = 0; i < r.paths; ++i) written.recents << QStringLiteral("/docs/f%1/Doc%1.oRd").arg(i);
    QList<QByteArray> lines = linesOf(written);
    lines[kCount] = r.count;
    PreferencesData expected = written;
    expected.recents = written.recents.mid(r.paths - r.kept);
    EXPECT_EQ(DecodePreferences(fileOf(lines), PreferencesData()), expected);
  }
}

TEST(PreferencesCodec, WindowsLineEndsAndAByteOrderMarkReadAsPlainLines) {
  const PreferencesData written = sample();
  QByteArray bytes = EncodePreferences(written);
  bytes.replace("\n", "\r\n");
  bytes.prepend("\xEF\xBB\xBF");
  EXPECT_EQ(DecodePreferences(bytes, PreferencesData()), written);
}

namespace {

// What any decoded record must satisfy, whatever the bytes.
void expectSound(const PreferencesData& d) {
  for (const std::int32_t width : {d.AxisThickness, d.StrokeThickness}) {
    EXPECT_GE(width, 1);
    EXPECT_LE(width, 100);
  }
  for (const std::uint32_t colour : {d.AxisColor, d.BgkColor, d.StrokeColor}) EXPECT_LE(colour, 0xFFFFFFu);
  EXPECT_LE(d.recents.size(), OpenRecentModule_200::kMaxRecents);
  for (const QString& path : d.recents) EXPECT_TRUE(OpenRecentModule_200::IsStorablePath(path));
}

}  // namespace

TEST(PreferencesCodec, AnyBytesDecodeWithoutHarm) {
  // Cut at every byte, and a file of nothing but line ends: what is missing keeps its value.
  const QByteArray whole = EncodePreferences(sample());
  const PreferencesData current;
  for (qsizetype n = 0; n <= whole.size(); ++n)
    expectSound(DecodePreferences(QByteArrayView(whole).first(n), current));

  // Random edits drawn from the characters that matter to the reader.
  std::mt19937 rng(2024);
  const QByteArray alphabet("0123456789-+.,eE \n\r/\xC3\xA9infINFNaN");
  for (int round = 0; round < 3000; ++round) {
    QByteArray b = whole;
    for (int k = int(rng() % 16); k > 0; --k) {
      const qsizetype at = b.isEmpty() ? 0 : qsizetype(rng() % b.size());
      const char c = alphabet[qsizetype(rng() % alphabet.size())];
      switch (rng() % 3) {
        case 0: if (!b.isEmpty()) b[at] = c; break;
        case 1: b.insert(at, c); break;
        default: b.remove(at, 1 + qsizetype(rng() % 8)); break;
      }
    }
    expectSound(DecodePreferences(b, current));
  }
  EXPECT_EQ(DecodePreferences(whole, current), sample());
  EXPECT_EQ(DecodePreferences(QByteArrayView(), current).version, 0);
  // Empty lines read as 0; version 0 then reads nothing past the update lines.
  const PreferencesData blank = DecodePreferences(QByteArray(5000, '\n'), current);
  EXPECT_EQ(blank.longueur, 0.0);
  EXPECT_EQ(blank.AxisColor, current.AxisColor);
  EXPECT_EQ(blank.mantissaSize, current.mantissaSize);
}
