#include "mw_fixture.h"

#include "calc/PointsTableModel.h"
#include "controls/CombiEditNumStd.h"
#include "mainwindow/PointsTableHeader.h"
#include "mainwindow/PointsTableView.h"

#include <QImage>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace {

using TableViewTest = MWFixture;

TEST_F(TableViewTest, ASecondComputationShowsItsFirstRows) {
  mw->show();
  QCoreApplication::processEvents();
  mw->CombiEditNumStd1->SetValue(std::int32_t{1000});
  mw->DoComputeGraph();
  QScrollBar* bar = mw->LB->verticalScrollBar();
  bar->setValue(bar->maximum());
  mw->LB->selectRow(990);
  ASSERT_GT(mw->LB->topRow(), 900);

  mw->CombiEditNumStd1->SetValue(std::int32_t{500});
  mw->DoComputeGraph();
  EXPECT_EQ(mw->LB->topRow(), 0);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(mw->LB->rowAt(0), 0);
  EXPECT_EQ(mw->LB->selectedRow(), -1);
  EXPECT_EQ(bar->maximum(), 501 - bar->pageStep());
}

// A view of its own over a model filled by hand, shown at the table's size in the main window.
class StandaloneView : public ::testing::Test {
protected:
  void SetUp() override {
    view.setModel(&model);
    view.resize(240, 200);
    view.show();
    QCoreApplication::processEvents();
  }
  void addRows(int count) {
    for (int i = 0; i < count; ++i) {
      const int row = model.rowCount() + model.stagedRowCount();
      const bool negative = row % 2 == 0;
      model.appendRow((negative ? "-" : "+") + std::to_string(row) + ";" +
                          (negative ? "-8.88888e-1" : "+8.88888e-1"),
                      negative);
    }
    model.flush();
  }
  PointsTableModel model;
  PointsTableView view;
};

TEST_F(StandaloneView, BatchesGrowTheScrollRangeAndLeaveTheViewWhereItIs) {
  for (const int batch : {3, 40, 5000, 100000}) {
    addRows(batch);
    QCoreApplication::processEvents();
    const QScrollBar* bar = view.verticalScrollBar();
    EXPECT_EQ(bar->maximum(), std::max(0, model.rowCount() - bar->pageStep())) << batch;
    EXPECT_EQ(view.topRow(), 0);
  }
  // The last row can be reached and is the last one added.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  const int lastShownY = view.verticalScrollBar()->pageStep() * view.rowHeight() - 1;
  EXPECT_EQ(view.rowAt(lastShownY), model.rowCount() - 1);
  EXPECT_EQ(view.rowAt(lastShownY + view.rowHeight()), -1);
}

TEST_F(StandaloneView, DottedLinesBetweenRowsSolidLineBetweenColumnsColouredTexts) {
  addRows(4);
  QCoreApplication::processEvents();
  const QImage image = view.viewport()->grab().toImage();
  const QRgb grid = view.gridColor().rgb() & 0xFFFFFF;
  ASSERT_NE(grid, view.palette().color(QPalette::Base).rgb() & 0xFFFFFF);
  const auto isGrid = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) == grid; };
  const int h = view.rowHeight();
  const int columnLine = view.horizontalHeader()->sectionViewportPosition(1) - 1;

  // Between rows: grid pixels one by one with gaps, across the whole width.
  const int lineY = h - 1;
  int dots = 0;
  for (int x = 0; x < image.width(); ++x) {
    if (x == columnLine || !isGrid(x, lineY)) continue;
    ++dots;
    if (x + 1 != columnLine && x + 1 < image.width()) {
      EXPECT_FALSE(isGrid(x + 1, lineY)) << x;
    }
  }
  EXPECT_GT(dots, image.width() / 5);
  // Between columns: unbroken down the rows, and nothing below the last row.
  for (int y = 0; y < 4 * h; ++y) EXPECT_TRUE(isGrid(columnLine, y)) << y;
  EXPECT_FALSE(isGrid(columnLine, 4 * h + 2));

  // f(x) red on a negative row, blue on a positive one; x black.
  const auto count = [&](int row, int column, auto test) {
    const int left = view.horizontalHeader()->sectionViewportPosition(column);
    int n = 0;
    for (int y = row * h; y < (row + 1) * h - 1; ++y)
      for (int x = left; x < left + view.horizontalHeader()->sectionSize(column) - 1; ++x)
        n += test(QColor(image.pixel(x, y))) ? 1 : 0;
    return n;
  };
  const auto red = [](QColor c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
  const auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };
  const auto dark = [](QColor c) { return c.red() < 90 && c.green() < 90 && c.blue() < 90; };
  EXPECT_GT(count(0, 1, red), 0);
  EXPECT_EQ(count(0, 1, blue), 0);
  EXPECT_GT(count(1, 1, blue), 0);
  EXPECT_EQ(count(1, 1, red), 0);
  EXPECT_GT(count(0, 0, dark), 0);
  EXPECT_EQ(count(0, 0, red) + count(0, 0, blue), 0);
}

TEST_F(StandaloneView, AHugeCellPaintsAtOnceFromItsLeftEdge) {
  // Three lines of 32 MiB once held the window black for seconds at every repaint. Each is an
  // "8" and blanks: centred, the cell would show blanks only.
  const std::string huge = "8" + std::string(std::size_t{32} << 20, ' ') + ";-1";
  for (int i = 0; i < 3; ++i) model.appendRow(huge, true);
  model.appendRow("+1;+2", false);
  model.flush();
  QElapsedTimer clock;
  clock.start();
  const QImage image = view.viewport()->grab().toImage();
  EXPECT_LT(clock.elapsed(), 3000);
  // The first dark column of a cell: a text too wide starts at the cell's left edge, a short
  // one stays centred.
  const auto firstDark = [&](int row) {
    const int h = view.rowHeight();
    for (int x = 0; x < view.horizontalHeader()->sectionSize(0); ++x)
      for (int y = row * h; y < (row + 1) * h - 1; ++y)
        if (QColor(image.pixel(x, y)).value() < 90) return x;
    return -1;
  };
  EXPECT_GE(firstDark(0), 0);
  EXPECT_LE(firstDark(0), 4);
  EXPECT_GT(firstDark(3), 20);
}

TEST_F(StandaloneView, OneRowIsSelectedByClickOrKeys) {
  addRows(1000);
  QCoreApplication::processEvents();
  const int h = view.rowHeight();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 2 * h + h / 2));
  EXPECT_EQ(view.selectedRow(), 2);
  struct Step {
    Qt::Key key;
    int selected;
    bool atBottom;
  };
  const int last = model.rowCount() - 1;
  const Step steps[] = {{Qt::Key_Down, 3, false}, {Qt::Key_Up, 2, false},
                        {Qt::Key_End, last, true}, {Qt::Key_Up, last - 1, true},
                        {Qt::Key_Home, 0, false}};
  for (const Step& s : steps) {
    QTest::keyClick(&view, s.key);
    EXPECT_EQ(view.selectedRow(), s.selected) << s.key;
    const int top = s.atBottom ? view.verticalScrollBar()->maximum() : 0;
    EXPECT_EQ(view.topRow(), top) << s.key;
  }
  // A click below the last row changes nothing; a reset drops the selection.
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  model.clear();
  EXPECT_EQ(view.selectedRow(), -1);
  EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, h / 2));
  EXPECT_EQ(view.selectedRow(), -1);
}

}  // namespace
