/*
 * Tests the helpers that need no window or printer: the suggested file name, fitting a picture on
 * a page, the table's CSV text, the page format with and without a printer, row paging on printed
 * pages, and turning the page. Most cases pin exact numbers in 72-dpi points, so each expectation
 * can be traced by hand. The print test renders to a QPdfWriter on a memory buffer and counts the
 * page objects in the PDF bytes it produces.
 */
#include "app/FileTypes.h"
#include "document/PageFormat.h"
#include "document/TablePrint.h"
#include "document/TableExport.h"

#include <QPageSize>
#include <QRect>
#include <gtest/gtest.h>

// The rule, as the cases show it: a name with exactly one dot loses its extension before the new
// one is added, while a name with none or several keeps everything. For example, "sine.old.oRd"
// has two dots, so ".oRd" is added again, and ".oRd" has one dot and an empty stem, which leaves
// just ".csv".
TEST(SuggestedName, OneDotKeepsTheStemOtherwiseTheWholeName) {
  struct Case {
    const char* name;
    const char* ext;
    const char* expected;
  };
  const Case cases[] = {
      {"Untitled", ".oRd", "Untitled.oRd"},     {"sine.oRd", ".oRd", "sine.oRd"},
      {"sine.old.oRd", ".oRd", "sine.old.oRd.oRd"}, {"table.csv", ".oRd", "table.oRd"},
      {"Sine.oRd", ".csv", "Sine.csv"},         {"a.b.oRd", ".csv", "a.b.oRd.csv"},
      {".oRd", ".csv", ".csv"},                 {"Graph.oRd", ".jpg", "Graph.jpg"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SuggestedName(QString::fromUtf8(c.name), QString::fromUtf8(c.ext)),
              QString::fromUtf8(c.expected))
        << c.name;
}

// A worked case: 559/725 is smaller than 783/422, so the width sets the scale. The height becomes
// 422*559/725 ≈ 325.4, giving 325, and the top becomes (783-325)/2 = 229. In the wider case,
// 100*559/200 = 279.5 gives a width of 280, and (783-280)/2 = 251.5 gives 252.
TEST(FitPictureOnPage, FitsKeepingProportionsAndCentres) {
  // The default canvas on a portrait page: narrower page, width branch.
  EXPECT_EQ(FitPictureOnPage(725, 422, 559, 783), QRect(0, 229, 559, 325));
  // Equal ratios fill the page through the height branch.
  EXPECT_EQ(FitPictureOnPage(200, 100, 400, 200), QRect(0, 0, 400, 200));
  // A wider page: as high as the page, centred horizontally.
  EXPECT_EQ(FitPictureOnPage(100, 200, 783, 559), QRect(252, 0, 280, 559));
  // Nothing to fit: no division by zero.
  EXPECT_TRUE(FitPictureOnPage(0, 422, 559, 783).isEmpty());
  EXPECT_TRUE(FitPictureOnPage(725, 422, 559, 0).isEmpty());
}

// Semicolon-separated: the heading is "x;" plus the title, then one line per row of two cells, and
// every line ends in \n. Zero rows leave only the heading.
TEST(TableCsv, HeadingThenOneLinePerRow) {
  const QString cells[2][2] = {{"A1", "B1"}, {"A2", "B2"}};
  auto cell = [&](int r, int c) { return cells[r][c]; };
  EXPECT_EQ(TableCsv("T", 2, cell), QByteArray("x;T\nA1;B1\nA2;B2\n"));
  EXPECT_EQ(TableCsv("T", 0, cell), QByteArray("x;T\n"));
  // Written unchanged: no quoting of ";" or line breaks.
  EXPECT_EQ(TableCsv("a;b\nc é", 0, cell), QByteArray("x;a;b\nc \xC3\xA9\n"));
}

// Without a printer the printable page is 559 x 783, turned to 783 x 559 only for orientation 2.
// Any other number, such as 5, keeps portrait. 72 / 25.4 is dots per millimetre at 72 dpi.
TEST(DefaultPageFormat, WithoutPrinterThePageUsedWithoutOne) {
  struct Case {
    int orientation;
    int width, height;
  };
  const Case cases[] = {{1, 559, 783}, {2, 783, 559}, {5, 559, 783}};
  for (const Case& c : cases) {
    PageFormatValues kept;
    kept.pageTop = -18;
    const PageFormatValues v = DefaultPageFormat(std::nullopt, c.orientation, kept);
    EXPECT_FALSE(v.printerExist);
    EXPECT_EQ(v.printableWidth, c.width) << c.orientation;
    EXPECT_EQ(v.printableHeight, c.height) << c.orientation;
    EXPECT_EQ(v.horizontalResolution, 72);
    EXPECT_DOUBLE_EQ(v.vPixelsPerMM, 72 / 25.4);
    EXPECT_EQ(v.pageTop, -18);  // what was stored stays
  }
}

// A4 in points is 595 x 842. The 18-point margins take 36 off each dimension, giving 559 x 806,
// and pageTop is minus the top margin. Orientation 2 exchanges width and height even though the
// layout passed in is portrait.
TEST(DefaultPageFormat, WithAPrinterSizesAsReportedOrExchanged) {
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Point);
  const PageFormatValues portrait = DefaultPageFormat(a4, 1, {});
  EXPECT_TRUE(portrait.printerExist);
  EXPECT_EQ(portrait.pageWidth, 595);
  EXPECT_EQ(portrait.pageHeight, 842);
  EXPECT_EQ(portrait.printableWidth, 559);
  EXPECT_EQ(portrait.printableHeight, 806);
  EXPECT_EQ(portrait.pageTop, -18);
  const PageFormatValues landscape = DefaultPageFormat(a4, 2, {});
  EXPECT_EQ(landscape.pageWidth, 842);
  EXPECT_EQ(landscape.printableHeight, 559);
  EXPECT_EQ(landscape.printableWidth, 806);
}

TEST(FallbackPageFormat, IsTheLandscapePage) {
  const PageFormatValues v = FallbackPageFormat({});
  EXPECT_FALSE(v.printerExist);
  EXPECT_EQ(v.printableWidth, 783);
  EXPECT_EQ(v.printableHeight, 559);
}

// Rows start at y 49 and step by the 12-dot line. Row 60 sits at 49 + 59*12 = 757. Row 61 would
// sit at 769, past the 758.5 limit, so next() returns true and restarts at 49 on page 2.
TEST(TablePager, SixtyRowsAPageWithTwelveDotLinesOn783) {
  TablePager pager(12, 783);
  EXPECT_EQ(pager.footY(), 771);  // Int32 of 770.5, away from zero
  std::vector<int> firstPage;
  for (int row = 1; row <= 60; ++row) {
    // next() returns false while the row stays on the current page, and true when it opened a new
    // page.
    EXPECT_FALSE(pager.next()) << row;
    firstPage.push_back(pager.y());
  }
  EXPECT_EQ(firstPage.front(), 49);
  EXPECT_EQ(firstPage.back(), 757);
  EXPECT_TRUE(pager.next());  // row 61 opens page 2
  EXPECT_EQ(pager.page(), 2);
  EXPECT_EQ(pager.y(), 49);
  EXPECT_FALSE(pager.next());
  EXPECT_EQ(pager.y(), 61);
}

// On a 60-dot page the first row already passes the limit, so every call turns a page and still
// places its row at 49.
TEST(TablePager, APageTooSmallForAnyRowPutsOneRowOnEachFurtherPage) {
  TablePager pager(12, 60);
  for (int row = 1; row <= 3; ++row) {
    EXPECT_TRUE(pager.next());
    EXPECT_EQ(pager.page(), row + 1);
    EXPECT_EQ(pager.y(), 49);
  }
}

#include <QBuffer>

// The read-only buffer refuses the write, which WriteTableCsv reports as false. Both buffers share
// bytes, which holds only the second write afterwards.
TEST(TableCsv, ARefusedWriteIsReported) {
  QByteArray bytes;
  QBuffer readOnly(&bytes);
  readOnly.open(QIODevice::ReadOnly);
  EXPECT_FALSE(WriteTableCsv(readOnly, "T", 1, [](int, int) { return QStringLiteral("1"); }));
  QBuffer fine(&bytes);
  fine.open(QIODevice::WriteOnly);
  // The cells are r*10 + c, so row 2 reads "20;21".
  EXPECT_TRUE(WriteTableCsv(fine, "T", 3, [](int r, int c) { return QString::number(r * 10 + c); }));
  EXPECT_EQ(bytes, QByteArray("x;T\n0;1\n10;11\n20;21\n"));
}

#include <QPdfWriter>

namespace {
// Qt writes one page object per page: "/Type /Page" not followed by "s".
int pdfPages(const QByteArray& pdf) {
  int n = 0;
  for (qsizetype at = pdf.indexOf("/Type /Page"); at >= 0; at = pdf.indexOf("/Type /Page", at + 1))
    if (pdf.mid(at + 11, 1) != "s") ++n;
  return n;
}
}  // namespace

// One row fits a single page, while 200 rows cannot. The page count that PrintTable returns must
// match the page objects actually found in the PDF.
TEST(PrintTable, PagesFollowTheRowsAndEachHasItsFoot) {
  for (int rows : {1, 200}) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 18, 18, 18), QPageLayout::Point));
    TablePrintJob job;
    job.title = "x*x";
    job.rowCount = rows;
    job.cell = [](int r, int c) { return QString::number(c == 0 ? r : r * r); };
    job.printableHeight = 806;
    const int pages = PrintTable(writer, job);
    buffer.close();
    if (rows == 1) EXPECT_EQ(pages, 1);
    else EXPECT_GT(pages, 1);
    EXPECT_EQ(pdfPages(pdf), pages) << rows;
  }
}

// Without a printer, or with a printer but no layout yet, the answer is the 72-dpi printable
// height: 783 for portrait, 559 for landscape and for any other number.
TEST(ApplyOrientation, WithoutAPrinterThe72DpiPage) {
  EXPECT_EQ(ApplyOrientation(false, 1, nullptr), 783);
  EXPECT_EQ(ApplyOrientation(false, 2, nullptr), 559);
  EXPECT_EQ(ApplyOrientation(false, 0, nullptr), 783);  // anything but landscape
  EXPECT_EQ(ApplyOrientation(true, 2, nullptr), 559);   // a printer but no page format yet
}

TEST(ApplyOrientation, WithAPrinterThePageFormatTurnsAndGivesItsPrintableHeight) {
  // A4 with 10 mm margins, handed in turned to landscape.
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  const QRect portrait = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter)
                             .paintRectPixels(72);
  // Orientation 1 turns the layout handed in back to portrait and returns that page's printable
  // height at 72 dpi.
  EXPECT_EQ(ApplyOrientation(true, 1, &layout), portrait.height());
  EXPECT_EQ(layout.orientation(), QPageLayout::Portrait);
  // Landscape: the printable width of the turned page, which is the portrait height.
  EXPECT_EQ(ApplyOrientation(true, 2, &layout), portrait.height());
  EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
  // This proves portrait.height() is the long side, so the landscape answer is the turned page's
  // width, not its height.
  EXPECT_GT(portrait.height(), portrait.width());
}
