// A print into a PDF file that cannot be written whole: the file error message, and no broken
// file left behind, on each printing road. Faults come through the saving files' seam.
#include "mainwindow/mw_fixture.h"

#include "support/ModalAnswers.h"
#include "ui/MainMenuBar.h"
#include "ui/SetLangage.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

namespace {

using Step = fakes::SavingFiles::Step;

// Builds the menu bar and the language texts that the caution box uses, sets the folder that the
// access-denied text names, gives an A4 portrait printer, and computes a graph so that there is a
// table and a picture to print.
class PrintFailure : public MWFixture {
protected:
  void SetUp() override {
    MWFixture::SetUp();
    MainMenuBar();
    RovezBasic::SetLangage();
    app->PrefsFolder = QStringLiteral("/home/u/.config/Velmarin");
    fake.printers->page =
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18));
    app->Orientation = 1;
    app->DefaultPrinter();
    mw->DoComputeGraph();
  }

  // Returns empty when the file cannot be opened, so a missing file compares like an empty one.
  QByteArray bytesOf(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace

// Every printing road is run against every fault step, with and without a file already at the
// target. A fault must show exactly one caution box and leave either the former bytes untouched or
// no file at all.
TEST_F(PrintFailure, AFailedPrintSaysSoAndLeavesNoBrokenFile) {
  const struct {
    const char* name;
    std::function<void(TApp&)> print;
  } roads[] = {
      {"table, size confirmed",
       [](TApp& a) {
         const auto answers = AnswerFontSizeWithOk();
         a.DoPrintTable();
       }},
      {"table, size dialog cancelled",
       [](TApp& a) {
         // The cancelled size question still leads to the print dialog, as the assertion after
         // road.print requires of every road.
         const auto answers = AnswerFontSizeWithCancel();
         a.DoPrintTable();
       }},
      {"picture", [](TApp& a) { a.DoPrintImage(); }},
  };
  // Each step makes the fake saving file fail with that system error. The messages show the
  // mapping: EACCES gives the access-denied text, ENOSPC gives -34, and EIO at commit gives -36.
  const struct {
    Step step;
    int systemError;
    QString message;  // none: printed
  } faults[] = {
      {Step::None, 0, QString()},
      {Step::Open, EACCES,
       QStringLiteral("out.pdf: Access denied. Adjust your access right in folder "
                      "/home/u/.config/Velmarin")},
      {Step::Write, ENOSPC, QStringLiteral("out.pdf: Unknown error I/O  (-34).")},
      {Step::Flush, ENOSPC, QStringLiteral("out.pdf: Unknown error I/O  (-34).")},
      {Step::Commit, EIO, QStringLiteral("out.pdf: Unknown error I/O  (-36).")},
  };
  QTemporaryDir dir;
  for (const auto& road : roads) {
    for (const auto& fault : faults) {
      for (const bool former : {false, true}) {
        SCOPED_TRACE(std::string(road.name) + ", step " + std::to_string(int(fault.step)) +
                     (former ? ", over a former file" : ""));
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        QFile::remove(pdf);
        if (former) {
          QFile f(pdf);
          ASSERT_TRUE(f.open(QIODevice::WriteOnly));
          f.write("former");
        }
        fake.printers->pdfPath = pdf;
        // One queued answer equal to the kept layout accepts the dialog unchanged.
        fake.printers->printAnswers = {*app->PtrSp};
        fake.savingFiles->failAt = fault.step;
        fake.savingFiles->systemError = fault.systemError;
        fake.messages->shown.clear();
        road.print(*app);
        ASSERT_EQ(fake.printers->printAnswers.size(), 0u);  // the print dialog was reached
        if (fault.message.isEmpty()) {
          EXPECT_TRUE(fake.messages->shown.empty());
          EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
          continue;
        }
        ASSERT_EQ(fake.messages->shown.size(), 1u);
        EXPECT_EQ(fake.messages->shown[0].kind, fakes::ShownBox::Caution);
        EXPECT_EQ(fake.messages->shown[0].title, QStringLiteral("Warning !"));
        EXPECT_EQ(fake.messages->shown[0].text, fault.message);
        EXPECT_EQ(QFile::exists(pdf), former);
        if (former) {
          EXPECT_EQ(bytesOf(pdf), QByteArray("former"));
        }
        // Nothing besides a former out.pdf may remain, so no partial or temporary file from the
        // failed save is left in the folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  former ? QStringList{"out.pdf"} : QStringList{});
      }
    }
  }
}
