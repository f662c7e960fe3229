// The kept page format: the default printer's own paper at start-up, the page-setup and print
// dialogs' choices afterwards, and the printed table's foot on the paper that is printed.
#include "mainwindow/mw_fixture.h"
#include "support/ModalAnswers.h"
#include "document/TableExport.h"
#include "document/TablePrint.h"
#include "support/PdfText.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <optional>

namespace {

// Margins are 18 points all round, so the printable size is the paper less 36 in each dimension.
// For example, Letter at 612 x 792 gives 576 x 756.
QPageLayout paper(QPageSize::PageSizeId id, QPageLayout::Orientation o = QPageLayout::Portrait) {
  return QPageLayout(QPageSize(id), o, QMarginsF(18, 18, 18, 18), QPageLayout::Point);
}

// Heights come before widths, matching both the order sizesOf reads the app's members in and the
// order the case tables are written in.
struct Sizes {
  bool printerExist;
  int pageHeight, pageWidth, printableHeight, printableWidth;
};

Sizes sizesOf(const TApp& a) {
  return {a.PrinterExist, a.PageHeight, a.PageWidth, a.PrintableHeightInPixels,
          a.PrintableWidthInPixels};
}

void expectSizes(const TApp& a, const Sizes& want, const char* label) {
  const Sizes got = sizesOf(a);
  EXPECT_EQ(got.printerExist, want.printerExist) << label;
  EXPECT_EQ(got.pageHeight, want.pageHeight) << label;
  EXPECT_EQ(got.pageWidth, want.pageWidth) << label;
  EXPECT_EQ(got.printableHeight, want.printableHeight) << label;
  EXPECT_EQ(got.printableWidth, want.printableWidth) << label;
}

// sizeAnswers answers the font-size dialog with OK for as long as the fixture lives, so table
// prints go past that question.
class PageFormat : public MWFixture {
protected:
  std::unique_ptr<QObject> sizeAnswers = AnswerFontSizeWithOk();
};

}  // namespace

// With a printer, Orientation 2 turns the printer's paper; A4 landscape, for example, is 842 wide
// with 806 printable. Without one, the paper sizes stay 0 and the printable sizes are 559 x 783
// turned as Orientation asks.
TEST_F(PageFormat, TheStartUpTakesTheDefaultPrintersOwnPaper) {
  // Paper in points with 18-point margins: Letter 612 x 792, A4 595 x 842.
  struct Case {
    const char* label;
    std::optional<QPageSize::PageSizeId> printer;
    int orientation;
    Sizes want;
  } cases[] = {
      {"Letter portrait", QPageSize::Letter, 1, {true, 792, 612, 756, 576}},
      {"Letter landscape", QPageSize::Letter, 2, {true, 612, 792, 576, 756}},
      {"A4 portrait", QPageSize::A4, 1, {true, 842, 595, 806, 559}},
      {"A4 landscape", QPageSize::A4, 2, {true, 595, 842, 559, 806}},
      {"no printer, portrait", std::nullopt, 1, {false, 0, 0, 783, 559}},
      {"no printer, landscape", std::nullopt, 2, {false, 0, 0, 559, 783}},
  };
  for (const Case& c : cases) {
    TApp a;
    // The fake printer reports this layout as the default printer's paper, or reports no printer
    // at all.
    if (c.printer) fake.printers->page = paper(*c.printer);
    else fake.printers->page.reset();
    a.Orientation = c.orientation;
    a.DefaultPrinter();
    expectSizes(a, c.want, c.label);
    if (c.printer) {
      ASSERT_TRUE(a.PtrSp) << c.label;
      EXPECT_EQ(a.PtrSp->pageSize().id(), *c.printer) << c.label;
      EXPECT_EQ(a.PtrSp->orientation(),
                c.orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait)
          << c.label;
    } else {
      EXPECT_FALSE(a.PtrSp) << c.label;
    }
    EXPECT_EQ(a.HorizontalResolution, 72) << c.label;
  }
}

// Each case starts from Letter portrait before the page setup answers. An accepted layout is kept
// exactly as reported, and its orientation sets Orientation. Cancel clears PrinterExist and gives
// the 783 x 559 landscape printable sizes, while the paper sizes read at start-up remain.
TEST_F(PageFormat, ThePageSetupKeepsTheChoiceOrFallsBackToTheLandscapePage) {
  struct Case {
    const char* label;
    bool printer;
    std::optional<QPageLayout> answer;
    Sizes want;
    int orientation;
  } cases[] = {
      // As reported, never exchanged.
      {"OK, A4 landscape", true, paper(QPageSize::A4, QPageLayout::Landscape),
       {true, 595, 842, 559, 806}, 2},
      {"OK, Legal portrait", true, paper(QPageSize::Legal), {true, 1008, 612, 972, 576}, 1},
      // The paper sizes read at start-up stay.
      {"Cancel", true, std::nullopt, {false, 792, 612, 559, 783}, 2},
      {"no printer", false, std::nullopt, {false, 0, 0, 559, 783}, 2},
  };
  for (const Case& c : cases) {
    fakes::Platform local;  // fresh dialog answers and records per case
    TApp a;
    if (c.printer) local.printers->page = paper(QPageSize::Letter);
    a.Orientation = 1;
    a.DefaultPrinter();
    // A single queued answer, where nullopt is the Cancel answer.
    local.printers->setupAnswers = {c.answer};
    a.PrinterSetUp();
    expectSizes(a, c.want, c.label);
    EXPECT_EQ(a.Orientation, c.orientation) << c.label;
    if (!c.printer) {
      // Without a printer the page-setup dialog is never shown.
      EXPECT_TRUE(local.printers->setupShown.empty()) << c.label;
      continue;
    }
    // The dialog opened on the printer's own paper.
    ASSERT_EQ(local.printers->setupShown.size(), 1u) << c.label;
    EXPECT_EQ(local.printers->setupShown[0].pageSize().id(), QPageSize::Letter) << c.label;
    if (c.answer) {
      EXPECT_TRUE(a.PtrSp->isEquivalentTo(*c.answer)) << c.label;
    } else {
      // The format keeps what the dialog left in it.
      EXPECT_EQ(a.PtrSp->pageSize().id(), QPageSize::Letter) << c.label;
    }
  }
}

// The second dialog must open on the A5 landscape layout chosen in the first, not on the printer's
// Letter paper.
TEST_F(PageFormat, ASecondPageSetupOpensOnTheFirstChoice) {
  fake.printers->page = paper(QPageSize::Letter);
  app->Orientation = 1;
  app->DefaultPrinter();
  const QPageLayout chosen = paper(QPageSize::A5, QPageLayout::Landscape);
  fake.printers->setupAnswers = {chosen, std::nullopt};
  app->PrinterSetUp();
  app->PrinterSetUp();
  ASSERT_EQ(fake.printers->setupShown.size(), 2u);
  EXPECT_TRUE(fake.printers->setupShown[1].isEquivalentTo(chosen));
}

// The kept layout is the page setup's answer, and the printed layout is the print dialog's answer.
// The print dialog must open on the kept layout, and the app must then adopt the printed one.
// Every page's foot must lie inside the printed paper's printable rectangle, and every page must
// be that paper's size.
TEST_F(PageFormat, ThePrintedTableFollowsThePaperOfThePrintDialogWithEveryFootOnThePage) {
  // The old fault: an A4 format kept for a Letter printer put the foot below the paper.
  struct Case {
    const char* label;
    QPageLayout kept;     // the page setup's choice
    QPageLayout printed;  // the print dialog's choice
  } cases[] = {
      {"A4 kept, Letter printed", paper(QPageSize::A4), paper(QPageSize::Letter)},
      {"Letter kept and printed", paper(QPageSize::Letter), paper(QPageSize::Letter)},
      {"Letter kept, Letter landscape printed", paper(QPageSize::Letter),
       paper(QPageSize::Letter, QPageLayout::Landscape)},
      {"A4 kept, A5 printed", paper(QPageSize::A4), paper(QPageSize::A5)},
  };
  mw->DoComputeGraph();
  // More than 60 rows is needed so the table takes at least the two pages asserted below on each
  // paper.
  const int rows = TableRowCount();
  ASSERT_GT(rows, 60);
  QTemporaryDir dir;
  for (const Case& c : cases) {
    fakes::Platform local;
    TApp a;
    local.printers->page = paper(QPageSize::Letter);
    local.printers->pdfPath = dir.filePath(QStringLiteral("table.pdf"));
    // Removing the file left by the previous case means the pages read belong to this print only.
    QFile::remove(local.printers->pdfPath);
    a.Orientation = 1;
    a.DefaultPrinter();
    local.printers->setupAnswers = {c.kept};
    a.PrinterSetUp();
    local.printers->printAnswers = {c.printed};
    a.DoPrintTable();

    ASSERT_EQ(local.printers->printShown.size(), 1u) << c.label;
    EXPECT_TRUE(local.printers->printShown[0].isEquivalentTo(c.kept)) << c.label;
    EXPECT_TRUE(a.PtrSp->isEquivalentTo(c.printed)) << c.label;
    // The printable rectangle in points. At the 72 dpi used here this is also the pixel figure the
    // app keeps.
    const QRect printable = c.printed.paintRectPoints();
    EXPECT_EQ(a.PrintableHeightInPixels, printable.height()) << c.label;
    EXPECT_EQ(a.Orientation, c.printed.orientation() == QPageLayout::Landscape ? 2 : 1) << c.label;

    const auto pages = pdftext::ReadPages(local.printers->pdfPath);
    ASSERT_GE(pages.size(), 2u) << c.label;
    for (int p = 0; p < int(pages.size()); ++p) {
      // Feet number the pages from 1.
      const QString foot = QStringLiteral("Page: %1").arg(p + 1);
      EXPECT_EQ(pages[p].size.toSize(), c.printed.fullRectPoints().size()) << c.label;
      const QRectF box = pdftext::FindOnPage(local.printers->pdfPath, p, foot);
      ASSERT_FALSE(box.isEmpty()) << c.label << " page " << p + 1;
      EXPECT_TRUE(QRectF(printable).contains(box))
          << c.label << " page " << p + 1 << ": foot at " << box.top() << ".." << box.bottom()
          << ", printable " << printable.top() << ".." << printable.bottom();
    }
    EXPECT_TRUE(pages.back().text.contains(QString::number(rows))) << c.label;
  }
}

// With no queued answer, both print dialogs are cancelled. Each dialog is shown once, no file is
// written, and the sizes and the Letter format stay as they were.
TEST_F(PageFormat, ACancelledPrintDialogPrintsNothingAndKeepsTheFormat) {
  fake.printers->page = paper(QPageSize::Letter);
  QTemporaryDir dir;
  fake.printers->pdfPath = dir.filePath(QStringLiteral("table.pdf"));
  app->Orientation = 1;
  app->DefaultPrinter();
  mw->DoComputeGraph();
  const Sizes before = sizesOf(*app);
  app->DoPrintTable();  // no answer: Cancel
  app->DoPrintImage();
  EXPECT_EQ(fake.printers->printShown.size(), 2u);
  EXPECT_FALSE(QFile::exists(fake.printers->pdfPath));
  expectSizes(*app, before, "after Cancel");
  EXPECT_EQ(app->PtrSp->pageSize().id(), QPageSize::Letter);
}

// Sizes 8, 40 and 72 each print 30 rows on Letter. Every page's foot must lie inside the printable
// rectangle, however large the text.
TEST(PrintTableFoot, ALargeTextStillEndsItsFootOnThePage) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("big.pdf"));
  const QPageLayout letter = paper(QPageSize::Letter);
  for (int size : {8, 40, 72}) {
    {
      QPdfWriter writer(path);
      writer.setResolution(72);
      writer.setPageLayout(letter);
      TablePrintJob job;
      job.title = QStringLiteral("x*x");
      job.rowCount = 30;
      job.cell = [](int r, int c) { return QString::number(c == 0 ? r : r * r); };
      job.textSize = size;
      job.printableHeight = letter.paintRectPoints().height();
      job.surfaceWidth = letter.paintRectPoints().width();
      ASSERT_GT(PrintTable(writer, job), 0);
    }
    const auto pages = pdftext::ReadPages(path);
    ASSERT_FALSE(pages.empty()) << size;
    for (int p = 0; p < int(pages.size()); ++p) {
      const QRectF box = pdftext::FindOnPage(path, p, QStringLiteral("Page: %1").arg(p + 1));
      ASSERT_FALSE(box.isEmpty()) << size << " page " << p + 1;
      EXPECT_TRUE(QRectF(letter.paintRectPoints()).contains(box))
          << size << " page " << p + 1 << ": foot ends at " << box.bottom();
    }
  }
}

// Orientation 2 is kept before A5 landscape is chosen. The dialog opens on Letter turned
// landscape, the picture makes exactly one A5 page, and the app adopts A5 and its printable
// height.
TEST_F(PageFormat, ThePictureGoesOnOnePageOfThePaperChosen) {
  fake.printers->page = paper(QPageSize::Letter);
  QTemporaryDir dir;
  fake.printers->pdfPath = dir.filePath(QStringLiteral("picture.pdf"));
  app->Orientation = 2;
  app->DefaultPrinter();
  mw->DoComputeGraph();
  const QPageLayout chosen = paper(QPageSize::A5, QPageLayout::Landscape);
  fake.printers->printAnswers = {chosen};
  app->DoPrintImage();
  // The dialog opened on the printer's paper turned to the kept orientation.
  ASSERT_EQ(fake.printers->printShown.size(), 1u);
  EXPECT_EQ(fake.printers->printShown[0].pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(fake.printers->printShown[0].orientation(), QPageLayout::Landscape);
  const auto pages = pdftext::ReadPages(fake.printers->pdfPath);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].size.toSize(), chosen.fullRectPoints().size());
  EXPECT_TRUE(app->PtrSp->isEquivalentTo(chosen));
  EXPECT_EQ(app->PrintableHeightInPixels, chosen.paintRectPoints().height());
}

// The third argument is the text's descent, and it can only raise the foot. The foot stays at 771
// while 771 plus the descent fits in 783, and 12.0 ends exactly on the edge. With 12.3 it would
// end at 783.3, so the foot rises to 770, the whole dot under 783 - 12.3 = 770.7. A descent of
// 20.1 gives 762 the same way.
TEST(TablePagerFoot, StaysAtItsPlaceUnlessTheDescentWouldPassThePage) {
  struct Case {
    int lineHeight, printableHeight;
    double descent;
    int footY, lastRowY;  // the foot, and the last row of the first page
  } cases[] = {
      {12, 783, 0.0, 771, 757},   // row limit 758.5
      {12, 783, 1.9, 771, 757},   // a size-8 text: unchanged
      {60, 783, 12.0, 771, 685},  // ends exactly on the edge
      {60, 783, 12.3, 770, 685},  // raised one dot
      {80, 783, 20.1, 762, 665},  // a very large text
  };
  for (const Case& c : cases) {
    TablePager pager(c.lineHeight, c.printableHeight, c.descent);
    EXPECT_EQ(pager.footY(), c.footY) << c.descent;
    int last = 0;
    while (!pager.next()) last = pager.y();
    EXPECT_EQ(last, c.lastRowY) << c.descent;
  }
}
