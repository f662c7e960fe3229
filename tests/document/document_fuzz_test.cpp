// Generated damaged and hostile documents: the reader either refuses one whole, leaving every
// value as it was, or accepts it with every value in its range.
#include "document/DocumentCodec.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

using namespace document;

namespace {

// Gives every field its own distinct value, so that a refused read which wrote any field at all is
// caught by same().
DocumentData base() {
  DocumentData d;
  d.NbrPoints = 321;
  d.XminField = -7.5;
  d.XmaxField = 9.25;
  d.AutoMargin = false;
  d.AutoMarginValue = 17;
  d.Xmin = -1;
  d.Xmax = 2;
  d.Ymin = -3;
  d.Ymax = 4;
  d.StrokeThickness = 5;
  d.AxisThickness = 6;
  d.AxisColor = 0x010203;
  d.BgkColor = 0x040506;
  d.StrokeColor = 0x070809;
  d.Function = QStringLiteral("base text");
  return d;
}

// Compares the fifteen fields that base() sets. Because the doubles are compared by their 64-bit
// patterns, -0.0 differs from 0.0, where == would call them equal.
bool same(const DocumentData& a, const DocumentData& b) {
  // Bitwise comparison of the doubles, so that a NaN read in would show.
  const auto bits = [](double v) {
    // memcpy reads the double's eight bytes without breaking aliasing rules. A pointer cast would
    // not.
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    return u;
  };
  return a.NbrPoints == b.NbrPoints && bits(a.XminField) == bits(b.XminField) &&
         bits(a.XmaxField) == bits(b.XmaxField) && a.AutoMargin == b.AutoMargin &&
         a.AutoMarginValue == b.AutoMarginValue && bits(a.Xmin) == bits(b.Xmin) &&
         bits(a.Xmax) == bits(b.Xmax) && bits(a.Ymin) == bits(b.Ymin) &&
         bits(a.Ymax) == bits(b.Ymax) && a.StrokeThickness == b.StrokeThickness &&
         a.AxisThickness == b.AxisThickness && a.AxisColor == b.AxisColor &&
         a.BgkColor == b.BgkColor && a.StrokeColor == b.StrokeColor && a.Function == b.Function;
}

// What every answer of the reader must satisfy, whatever the bytes.
void checkAnswer(const QByteArray& bytes, const std::string& what) {
  // The reader is handed base() as the values in force, so a refusal must return exactly these.
  const DocumentData before = base();
  const DecodeResult r = DecodeDocument(bytes, before);
  SCOPED_TRACE(what);
  switch (r.status) {
    case DecodeStatus::NotADocument:
    case DecodeStatus::TooNew:
      // A refusal reports neither the interval part nor the style part as read.
      ASSERT_FALSE(r.hasInterval);
      ASSERT_FALSE(r.hasStyle);
      ASSERT_TRUE(same(r.data, before)) << "a refused file changed a value";
      if (r.status == DecodeStatus::TooNew) {
        // TooNew must carry the version it read, and that version must lie beyond the newest one
        // known.
        ASSERT_GT(r.version, kDocumentVersion);
      }
      return;
    case DecodeStatus::Ok:
      break;
  }
  const DocumentData& d = r.data;
  ASSERT_LE(bytes.size(), kMaxDocumentBytes);
  ASSERT_LE(r.version, kDocumentVersion);
  // Which parts were read follows from the version alone: the interval only in version 3, the
  // style from version 2 on. For example, version 2 gives hasStyle true and hasInterval false.
  ASSERT_EQ(r.hasInterval, r.version == 3);
  ASSERT_EQ(r.hasStyle, r.version >= 2);
  ASSERT_GE(d.NbrPoints, calc::kMinPoints);
  ASSERT_LE(d.NbrPoints, calc::kMaxPoints);
  // This catches the NaN and infinity patterns that the extreme-value test pastes over every
  // double.
  for (double v : {d.XminField, d.XmaxField, d.Xmin, d.Xmax, d.Ymin, d.Ymax})
    ASSERT_TRUE(std::isfinite(v));
  ASSERT_GE(d.AutoMarginValue, calc::kMinMargin);
  ASSERT_LE(d.AutoMarginValue, calc::kMaxMargin);
  for (std::int32_t pen : {d.StrokeThickness, d.AxisThickness}) {
    ASSERT_GE(pen, graph::kMinPenWidth);
    ASSERT_LE(pen, graph::kMaxPenWidth);
  }
  // Each colour must fit in 24 bits. For example, 0x01000000 fails.
  for (std::uint32_t c : {d.AxisColor, d.BgkColor, d.StrokeColor}) ASSERT_LE(c, 0xFFFFFFu);
  // An accepted version-3 file is exactly what the writer makes of what was read.
  if (r.version == 3) {
    // Re-encoding the accepted data must give back the input byte for byte. So a version-3 file
    // accepted with a value changed on the way in, or with extra bytes, fails here.
    ASSERT_EQ(EncodeDocument(d), bytes);
  }
}

// This is the reference input that every test damages: the encoding of base() with 1000 points,
// auto margin on, and a multi-line text holding a non-ASCII letter.
QByteArray good() {
  DocumentData d = base();
  d.NbrPoints = 1000;
  d.AutoMargin = true;
  d.Function = QStringLiteral("Function f(x)\nReturn x*é\nEnd Function");
  return EncodeDocument(d);
}

}  // namespace

// The cut length runs from 0 to one short of the whole, so the input ends at every field boundary
// and inside every field. No cut may be accepted, and each refusal must leave the values alone.
TEST(DocumentFuzz, EveryTruncationIsRefused) {
  const QByteArray whole = good();
  for (qsizetype n = 0; n < whole.size(); ++n) {
    const QByteArray cut = whole.left(n);
    checkAnswer(cut, "cut at " + std::to_string(n));
    // The one-argument overload is checked by status only.
    EXPECT_NE(DecodeDocument(cut).status, DecodeStatus::Ok) << n;
  }
}

TEST(DocumentFuzz, ExtremeValuesInEveryFieldAreRefusedOrInRange) {
  // These are values at and on either side of several small boundaries, plus both int32 extremes,
  // so that a range check that is off by one or overflows shows up.
  const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(),
                               -51, -1, 0, 1, 2, 255, 256, 1000, 1001, 10'000'001,
                               std::numeric_limits<std::int32_t>::max()};
  // NaN with either sign, both infinities, the largest finite value, the smallest subnormal and
  // negative zero.
  const double doubles[] = {std::numeric_limits<double>::quiet_NaN(),
                            -std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min(), -0.0};
  const QByteArray whole = good();
  // Every Int32 position, aligned or not, and every Double position.
  for (qsizetype at = 0; at + 4 <= whole.size(); ++at) {
    for (std::int32_t v : ints) {
      QByteArray b = whole;
      qToLittleEndian<qint32>(v, b.data() + at);
      checkAnswer(b, "int " + std::to_string(v) + " at " + std::to_string(at));
    }
  }
  for (qsizetype at = 0; at + 8 <= whole.size(); ++at) {
    for (double v : doubles) {
      QByteArray b = whole;
      std::uint64_t bits;
      std::memcpy(&bits, &v, 8);
      qToLittleEndian<quint64>(bits, b.data() + at);
      checkAnswer(b, "double at " + std::to_string(at));
    }
  }
}

TEST(DocumentFuzz, RandomDamageNeverGetsThrough) {
  // A fixed seed makes every run damage the file the same way, so a failing round can be replayed.
  std::mt19937 rng(20261214);
  const QByteArray whole = good();
  for (int round = 0; round < 20000; ++round) {
    QByteArray b = whole;
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits; ++e) {
      // at may equal b.size(), which only insert accepts. The flip and drop branches check at <
      // b.size() first.
      const auto at = qsizetype(rng() % std::uint32_t(b.size() + 1));
      switch (rng() % 5) {
        case 0:  // flip bits of one byte
          if (at < b.size()) b[at] = char(b[at] ^ char(1 + rng() % 255));
          break;
        case 1:  // insert a byte
          b.insert(at, char(rng()));
          break;
        case 2:  // drop a byte
          if (at < b.size()) b.remove(at, 1);
          break;
        case 3:  // a random version, old ones included
          // rng() % 7 - 2 yields -2 to 4, so negative, known and too-new versions all reach the
          // reader.
          qToLittleEndian<qint32>(std::int32_t(rng() % 7) - 2, b.data() + 4);
          break;
        default:  // a random text count
          // Byte 109 is where this test puts a version-3 file's text count. The size check keeps
          // the four bytes inside b after earlier inserts or drops.
          if (b.size() >= 113) qToLittleEndian<qint32>(std::int32_t(rng()), b.data() + 109);
          break;
      }
    }
    checkAnswer(b, "round " + std::to_string(round));
    // An ASSERT inside checkAnswer only leaves checkAnswer, so this check is what ends the loop
    // after the first fatal failure.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// A valid tag and a version from 0 to 3 come first, followed by 0 to 159 random bytes. This gets
// past the header so that the body's parsing is what gets exercised.
TEST(DocumentFuzz, RandomBytesAfterAGoodHeader) {
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    QByteArray b(8, '\0');
    qToLittleEndian<qint32>(kDocumentTag, b.data());
    qToLittleEndian<qint32>(std::int32_t(rng() % 4), b.data() + 4);
    const int n = int(rng() % 160);
    for (int i = 0; i < n; ++i) b.append(char(rng()));
    // Often a text count that fits the rest, so that the text field itself is exercised.
    if (b.size() >= 12 && rng() % 2) {
      // b[4] is the low byte of the little-endian version. 109, 89 and 8 are where this test puts
      // the text count for version 3, version 2 and older versions.
      const qsizetype textAt = b[4] == 3 ? 109 : b[4] == 2 ? 89 : 8;
      // The count written is exactly the bytes left after it. For example, a 150-byte version-3 b
      // gets 150 - 109 - 4 = 37.
      if (textAt + 4 <= b.size())
        qToLittleEndian<qint32>(std::int32_t(b.size() - textAt - 4), b.data() + textAt);
    }
    checkAnswer(b, "round " + std::to_string(round));
    if (::testing::Test::HasFatalFailure()) return;
  }
}
