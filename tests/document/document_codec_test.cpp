/*
 * Checks the binary document format through EncodeDocument and DecodeDocument. It covers the byte
 * offsets of the version 3 record, round trips, and reading older versions over a base record. It
 * also covers refusal of damaged, oversized or badly encoded input, and the encoder's clamping of
 * values the decoder would refuse. Helpers build raw headers and length-prefixed text so tests can
 * forge files byte by byte. The offsets used are: points at 8, two interval doubles at 12 and 20,
 * the margin flag byte at 28 and its value at 29, four window doubles from 33, pen widths at 65
 * and 69, three RGB triples from 73, the text byte count at 109 and the UTF-8 text from 113.
 */
#include "document/DocumentCodec.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace document;

namespace {

// Gives each field a distinct value, and puts a non-ASCII letter in the text so its UTF-8 byte
// count differs from its character count, which the offset test relies on.
DocumentData sample() {
  DocumentData d;
  d.NbrPoints = 250;
  d.XminField = -2.5;
  d.XmaxField = 7.25;
  d.AutoMargin = false;
  d.AutoMarginValue = 12;
  d.Xmin = -3.0;
  d.Xmax = 8.0;
  d.Ymin = -1.5;
  d.Ymax = 1.5;
  d.StrokeThickness = 3;
  d.AxisThickness = 2;
  d.AxisColor = 0x102030;
  d.BgkColor = 0xFFFFEE;
  d.StrokeColor = 0xA1B2C3;
  d.Function = QStringLiteral("Function f(x)\nReturn sin(x) ' é\nEnd Function");
  return d;
}

// Writes little-endian at a byte offset with no bounds check, so callers must stay inside the
// array; every offset the damage cases touch lies within the 113-byte fixed part of a fresh
// encoding.
void putInt32(QByteArray& b, qsizetype at, std::int32_t v) {
  qToLittleEndian<qint32>(v, b.data() + at);
}
// Copies the double's bits into an integer so they can be byte-swapped like any other 64-bit
// value, which lets NaN and infinity be planted exactly.
void putDouble(QByteArray& b, qsizetype at, double v) {
  quint64 bits;
  std::memcpy(&bits, &v, 8);
  qToLittleEndian<quint64>(bits, b.data() + at);
}

// Eight bytes, the document tag then the version, which the decoder reads before anything else.
QByteArray header(std::int32_t version) {
  QByteArray b(8, '\0');
  putInt32(b, 0, kDocumentTag);
  putInt32(b, 4, version);
  return b;
}
// Length-prefixed text: an Int32 byte count followed by the bytes themselves, the same framing as
// the record's last field.
QByteArray textField(const QByteArray& utf8) {
  QByteArray b(4, '\0');
  putInt32(b, 0, std::int32_t(utf8.size()));
  return b + utf8;
}

}  // namespace

// The fixed part is 113 bytes, so the size is 113 plus the UTF-8 length. Colours are stored as
// separate red, green and blue Int32 values, so 0x102030 becomes 0x10, 0x20 and 0x30 at 73, 77 and
// 81.
TEST(DocumentCodec, WritesTheVersion3RecordAtItsOffsets) {
  const DocumentData d = sample();
  const QByteArray b = EncodeDocument(d);
  const QByteArray utf8 = d.Function.toUtf8();
  ASSERT_EQ(b.size(), 113 + utf8.size());
  EXPECT_EQ(b.left(8), QByteArray::fromHex("A191AF1803000000"));
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 8), 250);
  EXPECT_EQ(b[28], char(0));  // automatic margin off
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 29), 12);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 65), 3);  // curve width first
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 69), 2);  // then axis width
  // Axis colour as three Int32 red, green, blue.
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 73), 0x10);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 77), 0x20);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 81), 0x30);
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 97), 0xA1);  // curve colour red
  EXPECT_EQ(qFromLittleEndian<qint32>(b.constData() + 109), utf8.size());  // bytes, not chars
  EXPECT_EQ(b.mid(113), utf8);
}

// Decoding what was just encoded must report version 3 with both the interval and style flags set,
// and give back every value, doubles exactly.
TEST(DocumentCodec, RoundTripKeepsEveryField) {
  const DocumentData d = sample();
  const DecodeResult r = DecodeDocument(EncodeDocument(d));
  ASSERT_EQ(r.status, DecodeStatus::Ok);
  EXPECT_EQ(r.version, 3);
  EXPECT_TRUE(r.hasInterval);
  EXPECT_TRUE(r.hasStyle);
  EXPECT_EQ(r.data.NbrPoints, 250);
  EXPECT_EQ(r.data.XminField, -2.5);
  EXPECT_EQ(r.data.XmaxField, 7.25);
  EXPECT_FALSE(r.data.AutoMargin);
  EXPECT_EQ(r.data.AutoMarginValue, 12);
  EXPECT_EQ(r.data.Ymax, 1.5);
  EXPECT_EQ(r.data.StrokeThickness, 3);
  EXPECT_EQ(r.data.AxisThickness, 2);
  EXPECT_EQ(r.data.AxisColor, 0x102030u);
  EXPECT_EQ(r.data.BgkColor, 0xFFFFEEu);
  EXPECT_EQ(r.data.StrokeColor, 0xA1B2C3u);
  EXPECT_EQ(r.data.Function, d.Function);
}

// Fields a version does not carry are taken from the base record passed to DecodeDocument, as the
// 777 points and the colour 0x123456 show.
TEST(DocumentCodec, OlderVersionsKeepTheFieldsTheyLack) {
  DocumentData base;
  base.NbrPoints = 777;
  base.XminField = -1;
  base.StrokeColor = 0x123456;

  // Version 1 (and 0, -1): only the function text.
  for (std::int32_t v : {1, 0, -1}) {
    // Versions 0 and -1 are read like version 1: header and text only.
    const DecodeResult r = DecodeDocument(header(v) + textField("x*x"), base);
    ASSERT_EQ(r.status, DecodeStatus::Ok) << v;
    EXPECT_FALSE(r.hasInterval);
    EXPECT_FALSE(r.hasStyle);
    EXPECT_EQ(r.data.Function, QStringLiteral("x*x"));
    EXPECT_EQ(r.data.NbrPoints, 777);
    EXPECT_EQ(r.data.StrokeColor, 0x123456u);
  }

  // Version 2: framing and style, no number of points or interval; 93 + n bytes.
  QByteArray v2 = EncodeDocument(sample());
  // Removing the 20 bytes at 8 (the Int32 point count and the two interval doubles) leaves 113 -
  // 20 = 93 fixed bytes, the version 2 layout.
  v2.remove(8, 20);
  putInt32(v2, 4, 2);
  ASSERT_EQ(v2.size(), 93 + sample().Function.toUtf8().size());
  const DecodeResult r = DecodeDocument(v2, base);
  ASSERT_EQ(r.status, DecodeStatus::Ok);
  EXPECT_FALSE(r.hasInterval);
  EXPECT_TRUE(r.hasStyle);
  // Points and interval come from the base record, while the style comes from the file.
  EXPECT_EQ(r.data.NbrPoints, 777);
  EXPECT_EQ(r.data.XminField, -1);
  EXPECT_EQ(r.data.StrokeColor, 0xA1B2C3u);
}

// A wrong tag byte, empty input or a header cut at 6 bytes is NotADocument. A correct tag with a
// version above 3 is TooNew and still reports the version it read.
TEST(DocumentCodec, RefusesWhatIsNotADocumentAndReportsNewerVersions) {
  const QByteArray good = EncodeDocument(sample());
  QByteArray wrongTag = good;
  wrongTag[0] = char(0xA2);
  EXPECT_EQ(DecodeDocument(wrongTag).status, DecodeStatus::NotADocument);
  EXPECT_EQ(DecodeDocument(QByteArray()).status, DecodeStatus::NotADocument);
  EXPECT_EQ(DecodeDocument(good.left(6)).status, DecodeStatus::NotADocument);

  QByteArray v4 = good;
  putInt32(v4, 4, 4);
  const DecodeResult r = DecodeDocument(v4);
  EXPECT_EQ(r.status, DecodeStatus::TooNew);
  EXPECT_EQ(r.version, 4);
}

// Each case starts from a valid encoding and damages one thing. Decoding must fail as a whole with
// neither flag set, so no partial record comes out.
TEST(DocumentCodec, RefusesTruncatedOrOutOfRangeFilesWhole) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> damage;
  };
  // The cases refuse 1 and 10,000,001 points, margins of -51 and 1001, pen widths 0 and 101,
  // colour components 256 and -1, a boolean byte of 2, non-finite doubles, and any mismatch
  // between the text count and the bytes present.
  const std::vector<Case> cases = {
      {"cut inside the text", [](QByteArray& b) { b.chop(1); }},
      {"cut inside the header fields", [](QByteArray& b) { b.truncate(40); }},
      {"trailing bytes", [](QByteArray& b) { b.append('x'); }},
      {"negative text count", [](QByteArray& b) { putInt32(b, 109, -1); }},
      {"text count past the end", [](QByteArray& b) { putInt32(b, 109, 1 << 30); }},
      {"one point", [](QByteArray& b) { putInt32(b, 8, 1); }},
      {"too many points", [](QByteArray& b) { putInt32(b, 8, 10'000'001); }},
      {"NaN interval", [nan](QByteArray& b) { putDouble(b, 12, nan); }},
      {"infinite window", [inf](QByteArray& b) { putDouble(b, 57, inf); }},
      {"boolean byte 2", [](QByteArray& b) { b[28] = 2; }},
      {"margin below -50", [](QByteArray& b) { putInt32(b, 29, -51); }},
      {"margin above 1000", [](QByteArray& b) { putInt32(b, 29, 1001); }},
      {"pen width 0", [](QByteArray& b) { putInt32(b, 65, 0); }},
      {"pen width 101", [](QByteArray& b) { putInt32(b, 69, 101); }},
      {"colour component 256", [](QByteArray& b) { putInt32(b, 85, 256); }},
      {"colour component -1", [](QByteArray& b) { putInt32(b, 105, -1); }},
  };
  for (const Case& c : cases) {
    QByteArray b = EncodeDocument(sample());
    c.damage(b);
    const DecodeResult r = DecodeDocument(b);
    EXPECT_EQ(r.status, DecodeStatus::NotADocument) << c.what;
    EXPECT_FALSE(r.hasInterval) << c.what;
    EXPECT_FALSE(r.hasStyle) << c.what;
  }
}

// Each bound constant decodes, so the limits are inclusive; an empty text gives a zero count and
// no text bytes.
TEST(DocumentCodec, AcceptsTheLimitsThemselves) {
  DocumentData d = sample();
  d.NbrPoints = calc::kMaxPoints;
  d.AutoMarginValue = calc::kMinMargin;
  d.StrokeThickness = graph::kMaxPenWidth;
  d.AxisThickness = graph::kMinPenWidth;
  d.Function.clear();
  const DecodeResult r = DecodeDocument(EncodeDocument(d));
  ASSERT_EQ(r.status, DecodeStatus::Ok);
  EXPECT_EQ(r.data.NbrPoints, calc::kMaxPoints);
  EXPECT_TRUE(r.data.Function.isEmpty());
}

// Header and count add 12 bytes to kMaxDocumentBytes of text, so the input is over the limit by
// 12.
TEST(DocumentCodec, RefusesAFileOverTheSizeLimit) {
  QByteArray b = header(1) + textField(QByteArray(kMaxDocumentBytes, 'a'));
  EXPECT_EQ(DecodeDocument(b).status, DecodeStatus::NotADocument);
}

// UTF-8 is checked at versions 1 and 3 alike. A byte order mark and a NUL are kept as text, while
// truncated, overlong, surrogate or stray continuation sequences are refused.
TEST(DocumentCodec, TheFunctionTextMustBeValidUtf8) {
  struct Case {
    const char* what;
    QByteArray utf8;
    bool accepted;
  };
  const Case cases[] = {
      {"plain", "x*x", true},
      {"two-byte letter", "x\xC3\xA9", true},
      {"byte order mark kept", "\xEF\xBB\xBFx", true},
      {"NUL byte", QByteArray("a\0b", 3), true},
      {"byte FF", "x\xFF", false},
      {"sequence cut at the end", "x\xC3", false},
      {"overlong slash", "\xC0\xAF", false},
      {"encoded surrogate", "\xED\xA0\x80", false},
      {"lone continuation byte", "\x80x", false},
  };
  for (const Case& c : cases) {
    for (std::int32_t version : {1, 3}) {
      QByteArray b;
      if (version == 1) {
        b = header(1) + textField(c.utf8);
      } else {
        // The first 109 bytes are the fixed version 3 fields, so a new count and text complete a
        // record.
        b = EncodeDocument(sample()).left(109) + textField(c.utf8);
      }
      const DecodeResult r = DecodeDocument(b);
      EXPECT_EQ(r.status == DecodeStatus::Ok, c.accepted) << c.what << " v" << version;
      if (c.accepted) {
        // Accepted text converts back to exactly the bytes given, so nothing, not even the byte
        // order mark, is stripped.
        EXPECT_EQ(r.data.Function.toUtf8(), c.utf8) << c.what;
      }
    }
  }
}

// The encoder clamps what the decoder would refuse. One point becomes kMinPoints, the infinities
// become the largest finite doubles with their sign, NaN becomes 0, a margin of 5000 becomes
// kMaxMargin, and pen widths 0 and 250 go to the pen limits.
TEST(DocumentCodec, WritesOnlyWhatItReadsBack) {
  const double inf = std::numeric_limits<double>::infinity();
  DocumentData d = sample();
  d.NbrPoints = 1;
  d.XminField = -inf;
  d.XmaxField = inf;
  d.Ymin = std::numeric_limits<double>::quiet_NaN();
  d.AutoMarginValue = 5000;
  d.StrokeThickness = 0;
  d.AxisThickness = 250;
  const DecodeResult r = DecodeDocument(EncodeDocument(d));
  ASSERT_EQ(r.status, DecodeStatus::Ok);
  EXPECT_EQ(r.data.NbrPoints, calc::kMinPoints);
  EXPECT_EQ(r.data.XminField, -std::numeric_limits<double>::max());
  EXPECT_EQ(r.data.XmaxField, std::numeric_limits<double>::max());
  EXPECT_EQ(r.data.Ymin, 0.0);
  EXPECT_EQ(r.data.Ymax, 1.5);  // values in range are kept
  EXPECT_EQ(r.data.AutoMarginValue, calc::kMaxMargin);
  EXPECT_EQ(r.data.StrokeThickness, graph::kMinPenWidth);
  EXPECT_EQ(r.data.AxisThickness, graph::kMaxPenWidth);
  EXPECT_EQ(r.data.Function, d.Function);

  // A lone surrogate (pasted from a broken source) is written as valid UTF-8 too.
  d.Function = QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y");
  EXPECT_EQ(DecodeDocument(EncodeDocument(d)).status, DecodeStatus::Ok);
}
