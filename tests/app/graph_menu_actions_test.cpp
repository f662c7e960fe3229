/*
 * Tests the graph window's context menu: the five style entries, the reframing entry, a separator,
 * and a real right-click. choose() queues the answer lambda with a zero timer and then runs the
 * menu handler with a QAction that carries the entry's tag. An entry that opens a modal dialog
 * does not return until the dialog closes, so the lambda acts inside it. The fixture plots x*x on
 * −5..5 first, and StyleOf lets whole sets of style values be compared at once.
 */
#include "app_fixture.h"

#include "app/WindowWiring.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "graph/ColorSwatch.h"
#include "graph/GraphCanvas.h"
#include "graph/Tics.h"
#include "graph/WAskColorThickness.h"
#include "graph/WCrop.h"
#include "graph/WGraph.h"
#include "mainwindow/MW.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <string>

namespace {

// The program started, x*x plotted on -5..5, and the graph's context menu at hand.
class GraphMenuActions : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->Event_Open();
    MW().EFFonction->setPlainText(QStringLiteral("x*x"));
    MW().DoComputeGraph();
    // Messages from start-up are cleared, so each test only sees the messages it causes.
    fakes.messages->shown.clear();
  }
  // Chooses the entry with this tag while `answer` plays the user in the dialog it opens.
  void choose(const char* tag, std::function<void()> answer) {
    // The zero-delay timer fires only once an event loop runs, which is the loop of the dialog
    // that the call below opens.
    QTimer::singleShot(0, answer);
    QAction item;
    item.setData(QString::fromLatin1(tag));
    // The handler is expected to answer false for every tag used here.
    EXPECT_FALSE(WGraph().Cnvs_ContextualMenuAction(&item));
  }

  struct StyleOf {
    Color paper, stroke, axis;
    int strokeWidth, axisWidth;
    // The defaulted == compares all five fields, so a single EXPECT_EQ checks the whole style.
    bool operator==(const StyleOf&) const = default;
  };
  StyleOf appStyle() const {
    return {app->BgkColor, app->StrokeColor, app->AxisColor, app->StrokeThickness, app->AxisThickness};
  }
  static StyleOf graphStyle() {
    const TWGraph& g = WGraph();
    return {g.BgkColor, g.StrokeColor, g.AxisColor, g.StrokeThickness, g.AxisThickness};
  }
};

// Writes straight into the line edit inside the combined numeric field.
void typeInto(CombiEditNumStd* field, const QString& text) { field->EditNumC()->EF()->setText(text); }

}  // namespace

TEST_F(GraphMenuActions, EveryStyleEntryOpensTheFiveValuesAndOkStoresThem) {
  for (const char* tag :
       {"backgroundcolor", "strokecolor", "strokethickness", "axiscolor", "axisthickness"}) {
    app->BgkColor = 0xFFF3CB;
    app->StrokeColor = 0x000000;
    app->AxisColor = 0xFF0000;
    app->StrokeThickness = 2;
    app->AxisThickness = 1;
    // PushGraphStyle copies the app's style into the graph window, so both start equal in every
    // round.
    PushGraphStyle(*app);
    app->SomeThingHasChanged = false;
    // The preferences file is removed, so its existence after Ok proves that Ok wrote it.
    QFile::remove(prefsPath());
    // The fake picker answers in order. The stroke press takes 0x2040A0 and the axis press takes
    // 0x00FF00, which is why the expected style keeps the paper as it was.
    fakes.colorPicker->answers = {0x2040A0, 0x00FF00};
    choose(tag, [this, tag] {
      TWAskColorThickness& d = WAskColorThickness();
      // Whichever entry is chosen, the same dialog opens showing all five current values.
      EXPECT_EQ(d.RPaper->fill(), 0xFFF3CBu) << tag;
      EXPECT_EQ(d.RStroke->fill(), 0x000000u) << tag;
      EXPECT_EQ(d.RAxis->fill(), 0xFF0000u) << tag;
      EXPECT_EQ(d.CombiEditNumStdStroke->EditNumC()->EF()->text(), QStringLiteral("2")) << tag;
      EXPECT_EQ(d.CombiEditNumStdAxis->EditNumC()->EF()->text(), QStringLiteral("1")) << tag;
      emit d.RStroke->pressed();
      emit d.RAxis->pressed();
      typeInto(d.CombiEditNumStdStroke, QStringLiteral("5"));
      typeInto(d.CombiEditNumStdAxis, QStringLiteral("3"));
      d.PBOk->click();
    });
    const StyleOf chosen{0xFFF3CB, 0x2040A0, 0x00FF00, 5, 3};
    EXPECT_EQ(appStyle(), chosen) << tag;
    EXPECT_EQ(graphStyle(), chosen) << tag;
    // Ok stores the style in the preferences but does not mark the document as changed.
    EXPECT_FALSE(app->SomeThingHasChanged) << tag;
    EXPECT_TRUE(QFileInfo::exists(prefsPath())) << tag;
  }
  // The preferences carry the style over a restart.
  app.reset();
  // The shared windows are discarded, so the new app can only get the style from the preferences
  // file.
  platform::resetSharedInstances();
  app = std::make_unique<TApp>();
  app->Event_Open();
  EXPECT_EQ(appStyle(), (StyleOf{0xFFF3CB, 0x2040A0, 0x00FF00, 5, 3}));
  EXPECT_EQ(graphStyle(), appStyle());
}

TEST_F(GraphMenuActions, CancelLeavesTheStyleAndPreferencesButRedraws) {
  for (const char* tag :
       {"backgroundcolor", "strokecolor", "strokethickness", "axiscolor", "axisthickness"}) {
    // SomeThingHasChanged starts true, so the test can check that Cancel does not clear it.
    app->SomeThingHasChanged = true;
    const StyleOf before = appStyle();
    QFile::remove(prefsPath());
    // The backdrop is cleared, so a non-null image afterwards proves the graph was drawn again.
    WGraph().Cnvs->Backdrop = QImage();
    fakes.colorPicker->answers = {0x2040A0};
    choose(tag, [] {
      TWAskColorThickness& d = WAskColorThickness();
      emit d.RStroke->pressed();
      typeInto(d.CombiEditNumStdStroke, QStringLiteral("9"));
      d.PBReset->click();
      d.PBCancel->click();
    });
    EXPECT_EQ(appStyle(), before) << tag;
    EXPECT_EQ(graphStyle(), before) << tag;
    EXPECT_FALSE(QFileInfo::exists(prefsPath())) << tag;
    EXPECT_TRUE(app->SomeThingHasChanged) << tag;
    EXPECT_FALSE(WGraph().Cnvs->Backdrop.isNull()) << tag;  // drawn again
  }
}

TEST_F(GraphMenuActions, ACurveInThePaperColourIsDrawnInItsComplement) {
  struct Case {
    const char* what;
    Color paperBefore, strokeBefore;
    bool pickPaper;  // else the curve's swatch
    Color picked;
    Color paperAfter, strokeAfter;
  };
  // The complement is 0xFFFFFF minus the colour. For example, 0xFFFFFF − 0xFFF3CB = 0x000C34, and
  // 0xFFFFFF − 0x336699 = 0xCC9966. White paper and a white curve give a black curve.
  const Case cases[] = {
      {"curve made the paper's colour", 0xFFF3CB, 0x000000, false, 0xFFF3CB, 0xFFF3CB, 0x000C34},
      {"white on white", 0xFFFFFF, 0x000000, false, 0xFFFFFF, 0xFFFFFF, 0x000000},
      {"paper made the curve's colour", 0xFFF3CB, 0x336699, true, 0x336699, 0x336699, 0xCC9966},
  };
  for (const Case& c : cases) {
    app->BgkColor = c.paperBefore;
    app->StrokeColor = c.strokeBefore;
    PushGraphStyle(*app);
    fakes.colorPicker->answers = {c.picked};
    choose("backgroundcolor", [&c] {
      TWAskColorThickness& d = WAskColorThickness();
      emit(c.pickPaper ? d.RPaper : d.RStroke)->pressed();
      d.PBOk->click();
    });
    EXPECT_EQ(app->BgkColor, c.paperAfter) << c.what;
    EXPECT_EQ(app->StrokeColor, c.strokeAfter) << c.what;
    EXPECT_EQ(WGraph().StrokeColor, c.strokeAfter) << c.what;
    // The curve of x*x passes through the canvas's middle column: it shows in the new colour.
    const QImage& g = WGraph().Cnvs->Backdrop;
    bool curveSeen = false;
    // The search walks down the middle column of the canvas, with the alpha byte masked off, until
    // it finds a pixel in the expected curve colour.
    for (int y = 0; y < g.height() && !curveSeen; ++y)
      curveSeen = (g.pixel(g.width() / 2, y) & 0xFFFFFFu) == c.strokeAfter;
    EXPECT_TRUE(curveSeen) << c.what;
  }
}

TEST_F(GraphMenuActions, ReframingOkStoresTheWindowAndRedrawsWithoutTouchingPreferences) {
  app->SomeThingHasChanged = false;
  QFile::remove(prefsPath());
  choose("crop", [] {
    TWCrop& d = WCrop();
    EXPECT_TRUE(d.RBAuto->isChecked());
    EXPECT_EQ(d.EFXminScreen->text(), QStringLiteral("-5.25000e+0"));  // the 5 % margin
    d.RBManu->click();
    d.EFXminScreen->setText(QStringLiteral("-2"));
    d.EFXmaxScreen->setText(QStringLiteral("3"));
    d.EFYminScreen->setText(QStringLiteral("-1"));
    d.EFYMaxScreen->setText(QStringLiteral("9"));
    d.PBOk->click();
  });
  EXPECT_FALSE(Calc::AutoMargin);
  EXPECT_EQ(Calc::Xmin, -2.0);
  EXPECT_EQ(Calc::Xmax, 3.0);
  EXPECT_EQ(Calc::Ymin, -1.0);
  EXPECT_EQ(Calc::Ymax, 9.0);
  // The new window is what the graph is drawn in: x = -2 is the canvas's left edge.
  EXPECT_NEAR(WGraph().ax * -2.0 + WGraph().bx, 0.0, 1e-9);
  EXPECT_FALSE(app->SomeThingHasChanged);
  EXPECT_FALSE(QFileInfo::exists(prefsPath()));

  // Back to automatic with another margin.
  choose("crop", [] {
    TWCrop& d = WCrop();
    EXPECT_TRUE(d.RBManu->isChecked());
    d.RBAuto->click();
    // A margin of 0 frames x*x exactly: x from −5 to 5 and y up to 5² = 25.
    typeInto(d.CombiEditNumStd1, QStringLiteral("0"));
    d.PBOk->click();
  });
  EXPECT_TRUE(Calc::AutoMargin);
  EXPECT_EQ(Calc::AutoMarginValue, 0);
  EXPECT_DOUBLE_EQ(Calc::Xmin, -5.0);
  EXPECT_DOUBLE_EQ(Calc::Ymax, 25.0);
}

TEST_F(GraphMenuActions, ReframingToALineDrawsThatAxisWithoutGraduations) {
  struct Case {
    const char* what;
    const char* bounds[4];
    bool lineAcross;  // the horizontal bounds are the equal ones
  };
  // In each case one pair of bounds is equal, so that axis has zero width: 2..2 across in the
  // first case and 4..4 up in the second.
  const Case cases[] = {
      {"equal across", {"2", "2", "-1", "9"}, true},
      {"equal up", {"-2", "3", "4", "4"}, false},
  };
  for (const Case& c : cases) {
    choose("crop", [&c] {
      TWCrop& d = WCrop();
      d.RBManu->click();
      QLineEdit* fields[] = {d.EFXminScreen, d.EFXmaxScreen, d.EFYminScreen, d.EFYMaxScreen};
      for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromLatin1(c.bounds[i]));
      d.PBOk->click();
    });
    // A zero-width frame must not bring up any message.
    EXPECT_TRUE(fakes.messages->shown.empty()) << c.what;
    ASSERT_FALSE(Calc::AutoMargin) << c.what;
    const TWGraph& g = WGraph();
    ASSERT_TRUE(std::isfinite(g.ax) && std::isfinite(g.bx) && std::isfinite(g.ay) &&
                std::isfinite(g.by))
        << c.what;
    const std::string across = graph::GetTics(Calc::Xmin, Calc::Xmax, g.ax, g.bx);
    const std::string up = graph::GetTics(Calc::Ymin, Calc::Ymax, g.ay, g.by);
    EXPECT_EQ(across.empty(), c.lineAcross) << c.what;
    EXPECT_EQ(up.empty(), !c.lineAcross) << c.what;
    // The one value lies in the canvas's middle.
    const QImage& img = g.Cnvs->Backdrop;
    if (c.lineAcross) {
      // The single value 2 must map to half the canvas width.
      EXPECT_NEAR(g.ax * 2 + g.bx, img.width() / 2.0, 1e-9) << c.what;
    } else {
      EXPECT_NEAR(g.ay * 4 + g.by, img.height() / 2.0, 1e-9) << c.what;
    }
  }
}

TEST_F(GraphMenuActions, ReframingCancelAndTheSeparatorChangeNothing) {
  const double xmin = Calc::Xmin;
  WGraph().Cnvs->Backdrop = QImage();
  choose("crop", [] {
    TWCrop& d = WCrop();
    // The typed margin only previews. After Cancel, the margin stays at its start value of 5 and
    // the limits are unchanged.
    typeInto(d.CombiEditNumStd1, QStringLiteral("80"));  // a preview
    d.PBCancel->click();
  });
  EXPECT_TRUE(Calc::AutoMargin);
  EXPECT_EQ(Calc::AutoMarginValue, 5);
  EXPECT_EQ(Calc::Xmin, xmin);
  // The backdrop is still null, which shows that Cancel did not redraw the graph.
  EXPECT_TRUE(WGraph().Cnvs->Backdrop.isNull());  // not drawn again

  bool opened = false;
  // A separator opens no dialog, so the lambda only runs at the processEvents call and finds no
  // modal widget.
  choose("sep0", [&opened] { opened = QApplication::activeModalWidget() != nullptr; });
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_TRUE(WGraph().Cnvs->Backdrop.isNull());
}

TEST_F(GraphMenuActions, StyleAndFramingSurviveASaveAndAReopen) {
  fakes.colorPicker->answers = {0x804020};
  choose("strokecolor", [] {
    TWAskColorThickness& d = WAskColorThickness();
    emit d.RStroke->pressed();
    typeInto(d.CombiEditNumStdStroke, QStringLiteral("6"));
    d.PBOk->click();
  });
  choose("crop", [] {
    TWCrop& d = WCrop();
    // The margin of 20 is typed before switching to manual. The test expects it to be kept next to
    // the manual limits.
    typeInto(d.CombiEditNumStd1, QStringLiteral("20"));
    d.RBManu->click();
    d.EFYMaxScreen->setText(QStringLiteral("40"));
    d.PBOk->click();
  });
  const QString path = QDir(prefsBase.path()).filePath(QStringLiteral("styled.oRd"));
  app->SaveBin(path);
  // These values are overwritten after saving, so only ReadBin can bring the saved ones back.
  app->StrokeColor = 0;
  app->StrokeThickness = 1;
  Calc::AutoMargin = true;
  Calc::AutoMarginValue = 5;
  app->ReadBin(path);
  EXPECT_EQ(app->StrokeColor, 0x804020u);
  EXPECT_EQ(app->StrokeThickness, 6);
  EXPECT_EQ(WGraph().StrokeColor, 0x804020u);
  EXPECT_FALSE(Calc::AutoMargin);
  EXPECT_EQ(Calc::AutoMarginValue, 20);
  EXPECT_EQ(Calc::Ymax, 40.0);
}

TEST_F(GraphMenuActions, ARightClickOnTheGraphOpensTheMenuAndItsChoiceRuns) {
  WGraph().show();
  QStringList captions;
  bool cropShown = false;
  // The menu's popup loop blocks sendEvent, so this timer inspects the open menu. It records the
  // captions and queues a check that runs inside the reframing dialog. Then it presses Return on
  // the last entry.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* a : menu->actions()) captions << a->text();
    QTimer::singleShot(0, [&] {
      cropShown = WCrop().isVisible();
      WCrop().PBCancel->click();
    });
    menu->setActiveAction(menu->actions().last());
    QTest::keyClick(menu, Qt::Key_Return);
  });
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(40, 30));
  QApplication::sendEvent(WGraph().Cnvs, &rightClick);
  // The empty caption is the separator between the style entries and the reframing entry.
  EXPECT_EQ(captions, (QStringList{"Color of paper", "Line Color", "Line width", "Axis color",
                                   "Line width of axes", "", "Fit the curve"}));
  EXPECT_TRUE(cropShown);
}
