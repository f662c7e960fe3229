// Printing the table asks the text size first; the size reaches the printed page. Printed to a
// PDF file through the print seam and read back with pdftotext.
#include "app/App.h"
#include "app/FileTypes.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/FontSizeDlg.h"
#include "mainwindow/MW.h"
#include "platform/SharedInstance.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/MainMenuBar.h"
#include "ui/RovezBasic.h"
#include "ui/SetLangage.h"

#include <QApplication>
#include <QLineEdit>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One word read back from the PDF. Its height is yMax minus yMin of its box, in the units
// pdftotext reports.
struct Word {
  QString text;
  double height = 0.0;
};

// The words of a PDF file with the heights of their boxes.
std::vector<Word> wordsOf(const QString& pdf) {
  // "-" sends pdftotext's HTML to standard output. If it has not finished within 30 s the list
  // comes back empty, which the test reports as nothing printed.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // The captures are yMin, yMax and the text. A word at yMin 100 and yMax 112 gets height 12.
  // Static, so the pattern is compiled once.
  static const QRegularExpression word(
      QStringLiteral(R"re(<word xMin="[^"]+" yMin="([^"]+)" xMax="[^"]+" yMax="([^"]+)">([^<]*)</word>)re"));
  std::vector<Word> words;
  for (auto it = word.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(3), m.captured(2).toDouble() - m.captured(1).toDouble()});
  }
  return words;
}

class TablePrintSize : public ::testing::Test {
protected:
  // Preferences go into the temporary directory. An A4 portrait layout with 18 pt margins leaves
  // 842 - 36 = 806 points of printable height. The x*x graph is computed so that there is a table
  // to print.
  void SetUp() override {
    support::ResetProgramState();
    _InitFileTypes();
    MainMenuBar();
    RovezBasic::SetLangage();
    app.PrefsFolder = dir.path();
    app.PrefFile = dir.filePath(QStringLiteral("prefs.txt"));
    app.PrinterExist = true;
    app.PtrSp = std::make_unique<QPageLayout>(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                              QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    app.PrintableHeightInPixels = 806;
    MW().EFFonction->setPlainText(QStringLiteral("x*x"));
    MW().DoComputeGraph();
  }
  void TearDown() override { support::ResetProgramState(); }

  // Plays the user through the size dialog; the print dialog is confirmed and prints to `pdf`.
  void answerDialogs(const QString& typedSize, bool ok, const QString& pdf) {
    // The fake printer writes to this file, and the queued layout is its answer to the print
    // dialog, which confirms it.
    fake.printers->pdfPath = pdf;
    fake.printers->printAnswers.push_back(*app.PtrSp);
    // The size dialog is modal, so DoPrintTable blocks in its own event loop. A 5 ms polling timer
    // is what gets to answer it from inside that loop.
    auto* timer = new QTimer(&app);
    timer->setInterval(5);
    // Captures by value because the lambda runs after this call has returned.
    QObject::connect(timer, &QTimer::timeout, [=, this] {
      QWidget* modal = QApplication::activeModalWidget();
      // Acts only on the visible size dialog, not on the print dialog or before the size dialog
      // appears.
      if (modal == &FontSizeDlg() && FontSizeDlg().isVisible()) {
        TFontSizeDlg& d = FontSizeDlg();
        // Records what the dialog showed before typing, so the preset can be checked.
        sizeShown = d.CombiEditNumStd1->EditNumC()->EF()->text();
        d.CombiEditNumStd1->EditNumC()->EF()->setText(typedSize);
        (ok ? d.PBOk : d.PBCancel)->click();
        sizeAnswered = true;
        // Stops the polling after one answer, so a later case is not answered by this timer.
        timer->deleteLater();
      }
    });
    timer->start();
  }

  // fake is declared first, so it is constructed before app and destroyed after it.
  fakes::Platform fake;
  TApp app;
  QTemporaryDir dir;
  QString sizeShown;
  bool sizeAnswered = false;
};

}  // namespace

TEST_F(TablePrintSize, TheSizeConfirmedIsTheSizePrintedAndCancelPrintsAtEight) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
      << "poppler-utils is needed";
  struct Case {
    const char* typed;
    bool ok;
    int printedSize;
  };
  // A confirmed 12, a cancelled 12 that prints at 8, and a confirmed 20.
  const Case cases[] = {{"12", true, 12}, {"12", false, 8}, {"20", true, 20}};
  for (const Case& c : cases) {
    // A separate PDF per case, so one case never reads another's output.
    const QString pdf = dir.filePath(QStringLiteral("table-%1-%2.pdf").arg(c.typed).arg(c.ok));
    sizeShown.clear();
    sizeAnswered = false;
    answerDialogs(QString::fromLatin1(c.typed), c.ok, pdf);
    app.DoPrintTable();
    EXPECT_TRUE(sizeAnswered) << c.typed;
    // The dialog opens at 8 in every case, whatever was typed before.
    EXPECT_EQ(sizeShown, QStringLiteral("8")) << c.typed;
    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_FALSE(words.empty()) << "nothing printed for " << c.typed << " " << c.ok;
    // Every text of the page is in the one size: the heading, the rows and the foot.
    int checked = 0;
    for (const Word& w : words) {
      // Only the heading word "Index" and the foot word "Page:" are measured.
      if (w.text != QLatin1String("Index") && w.text != QLatin1String("Page:")) continue;
      // A word box may be somewhat taller than the nominal size, so 1.0 to 1.3 times it is
      // accepted: 12 to 15.6 for size 12.
      EXPECT_GE(w.height, c.printedSize * 1.0) << c.typed << " " << c.ok << " " << w.text.toStdString();
      EXPECT_LE(w.height, c.printedSize * 1.3) << c.typed << " " << c.ok << " " << w.text.toStdString();
      ++checked;
    }
    // Both words must have been found, not just one of them.
    EXPECT_GE(checked, 2) << c.typed;
  }
}
