/*
 * Checks how the main window takes drags: a file drag opens a document only when its first URL is
 * a local file with the document extension in any case, text drags still paste into the fields, a
 * document is answered with copy or link but never move, and nothing is taken while a script runs.
 * Each test sends a drag through dnd::DragOnto to each target and watches the documentDropped
 * signal, the fake platform's messages and beeps, and the four edited texts, which a file drag
 * must leave as they were.
 */
#include "mw_fixture.h"

#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "mainwindow/MW.h"
#include "mainwindow/MWScriptHost.h"
#include "mainwindow/PointsTableView.h"
#include "support/DragDrop.h"

#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using DropTest = MWFixture;

// The four texts a drop must never change: the function and the three numeric fields.
QStringList editedTexts(const TMW& w) {
  // The order is the function, Xmin, Xmax, then the number-of-points field; comparing whole lists
  // catches a change in any one of them.
  return {w.EFFonction->toPlainText(), w.CEditNumXmin->EF()->text(), w.CEditNumXmax->EF()->text(),
          w.CombiEditNumStd1->EditNumC()->EF()->text()};
}

struct Target {
  const char* what;
  QWidget* widget;
};

// Every place of the window a drag can end on: each widget that takes drops itself (the text
// fields), the table, and a bare part of the window.
std::vector<Target> dropTargets(TMW& w) {
  // The table viewport and the central widget are listed whether or not they accept drops
  // themselves; the children that do are appended, so a widget may be listed twice, which only
  // repeats its cases.
  std::vector<Target> targets = {{"table", w.LB->viewport()}, {"bare window", w.centralWidget()}};
  for (QWidget* child : w.findChildren<QWidget*>()) {
    // The class name labels the target, so two fields of one class give the same trace text.
    if (child->acceptDrops()) targets.push_back({child->metaObject()->className(), child});
  }
  return targets;
}

// Matches by pointer identity, so a text editor counts only through the viewport that receives its
// drops.
bool hasTarget(const std::vector<Target>& targets, const QWidget* widget) {
  for (const Target& t : targets) {
    if (t.widget == widget) return true;
  }
  return false;
}

TEST_F(DropTest, TheTextFieldsAreAmongTheTargets) {
  const std::vector<Target> targets = dropTargets(*mw);
  // A plain-text editor receives drops on its viewport, not on itself.
  EXPECT_TRUE(hasTarget(targets, mw->EFFonction->viewport()));
  EXPECT_TRUE(hasTarget(targets, mw->CEditNumXmin->EF()));
  EXPECT_TRUE(hasTarget(targets, mw->CEditNumXmax->EF()));
  EXPECT_TRUE(hasTarget(targets, mw->CombiEditNumStd1->EditNumC()->EF()));
}

TEST_F(DropTest, FileDragsAnywhereGoByTheWindowsRuleAndAreNeverPasted) {
  QTemporaryDir dir;
  auto file = [&](const char* name) {
    return QUrl::fromLocalFile(dir.filePath(QLatin1String(name)));
  };
  struct Case {
    const char* what;
    QList<QUrl> urls;
    bool opens;
  };
  const Case cases[] = {
      {"a document", {file("dropped.oRd")}, true},
      {"a document named in capitals", {file("B.ORD")}, true},
      {"a document, then another file", {file("dropped.oRd"), file("n.txt")}, true},
      {"another file", {file("notes.txt")}, false},
      {"another file, then a document", {file("n.txt"), file("dropped.oRd")}, false},
      {"a document on the web", {QUrl(QStringLiteral("https://example.org/a.oRd"))}, false},
  };
  mw->EFFonction->setPlainText(QStringLiteral("x"));
  // Cleared so no save question is shown before the opening, since that question would break the
  // check that nothing is shown.
  app->SomeThingHasChanged = false;  // no question before the opening
  QSignalSpy opened(mw, &TMW::documentDropped);
  for (const Target& target : dropTargets(*mw)) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(target.what) + ", " + c.what);
      opened.clear();
      fake.messages->shown.clear();
      fake.sound->beeps = 0;
      const QStringList before = editedTexts(*mw);
      const std::unique_ptr<QMimeData> data = dnd::FileDrag(c.urls);

      const dnd::Outcome out = dnd::DragOnto(target.widget, *data);

      // Whether or not the drag opens decides all three answers; a refused drag is turned away at
      // the enter already, so its path never lands in a field as text.
      EXPECT_EQ(out.entered, c.opens);
      EXPECT_EQ(out.moved, c.opens);
      EXPECT_EQ(out.dropped, c.opens);
      if (c.opens) {
        ASSERT_EQ(opened.count(), 1);
        // Only the first URL's local path is signalled, even when a second file follows.
        EXPECT_EQ(opened.at(0).at(0).toString(), c.urls.first().toLocalFile());
      } else {
        EXPECT_EQ(opened.count(), 0);
        EXPECT_TRUE(fake.messages->shown.empty());  // ignored without a word
        EXPECT_EQ(fake.sound->beeps, 0);
      }
      EXPECT_EQ(editedTexts(*mw), before);
    }
  }
}

// Opening a document takes nothing from its source: a move would let a file manager delete it.
TEST_F(DropTest, ADroppedDocumentIsCopiedNeverMoved) {
  QTemporaryDir dir;
  const std::unique_ptr<QMimeData> data =
      dnd::FileDrag({QUrl::fromLocalFile(dir.filePath(QStringLiteral("dropped.oRd")))});
  const Qt::DropActions all = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  struct Case {
    const char* what;
    dnd::Offer offer;
    Qt::DropAction answered;  // IgnoreAction: refused
  };
  // With copy offered, copy is answered, even when Shift asks for a move; without copy, link is
  // taken; move alone is refused.
  const Case cases[] = {
      {"any action", {all, Qt::NoModifier}, Qt::CopyAction},
      {"any action, a move asked for", {all, Qt::ShiftModifier}, Qt::CopyAction},
      {"move or link", {Qt::MoveAction | Qt::LinkAction, Qt::NoModifier}, Qt::LinkAction},
      {"move only", {Qt::MoveAction, Qt::NoModifier}, Qt::IgnoreAction},
  };
  app->SomeThingHasChanged = false;
  QSignalSpy opened(mw, &TMW::documentDropped);
  for (QWidget* target : {mw->EFFonction->viewport(), mw->centralWidget()}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      opened.clear();
      const dnd::Outcome out = dnd::DragOnto(target, *data, c.offer);
      // IgnoreAction marks a refused drag, so the answered action is compared only for drags that
      // were taken.
      const bool taken = c.answered != Qt::IgnoreAction;
      EXPECT_EQ(out.dropped, taken);
      if (taken) EXPECT_EQ(out.action, c.answered);
      EXPECT_EQ(opened.count(), taken ? 1 : 0);
    }
  }
}

TEST_F(DropTest, TextStillDropsIntoTheFields) {
  mw->EFFonction->setPlainText(QString());
  CEditNum* points = mw->CombiEditNumStd1->EditNumC();
  auto functionText = [this] { return mw->EFFonction->toPlainText(); };
  struct Case {
    const char* what;
    QWidget* target;
    QString dropped;
    std::function<QString()> text;
    QString expected;
  };
  const Case cases[] = {
      {"function", mw->EFFonction->viewport(), QStringLiteral("x*x"), functionText,
       QStringLiteral("x*x")},
      // Text that only looks like a file is text.
      {"function, a path as text", mw->EFFonction->viewport(), QStringLiteral("file:///tmp/a.oRd"),
       functionText, QStringLiteral("file:///tmp/a.oRdx*x")},
      {"number of points", points->EF(), QStringLiteral("2"),
       [points] { return points->EF()->text(); }, QStringLiteral("2100")},
  };
  QSignalSpy opened(mw, &TMW::documentDropped);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<QMimeData> data = dnd::TextDrag(c.dropped);
    const dnd::Outcome out = dnd::DragOnto(c.target, *data);
    EXPECT_TRUE(out.entered);
    EXPECT_TRUE(out.dropped);
    EXPECT_EQ(c.text(), c.expected);
  }
  // The number field parses its new text, so the pasted digits become the value 2100.
  EXPECT_EQ(points->GetValue(), 2100.0);
  EXPECT_EQ(opened.count(), 0);
}

TEST_F(DropTest, NoFileIsTakenWhileAScriptRuns) {
  QTemporaryDir dir;
  const std::unique_ptr<QMimeData> data =
      dnd::FileDrag({QUrl::fromLocalFile(dir.filePath(QStringLiteral("dropped.oRd")))});
  // A pump at every chance lets the timer fire inside DoComputeGraph, and 200000 points keep the
  // run going long enough for it to fire.
  mw->scriptHost().pumpEveryMs = 0;
  mw->scriptHost().progressAfterMs = 1000000;  // no progress window
  mw->CombiEditNumStd1->SetValue(std::int32_t{200000});
  app->SomeThingHasChanged = false;
  const QStringList before = editedTexts(*mw);
  QSignalSpy opened(mw, &TMW::documentDropped);
  int tried = 0;
  QTimer during;
  QObject::connect(&during, &QTimer::timeout, [&] {
    // The drags are tried only once, at the first tick that finds the run under way.
    if (!mw->isRunning() || tried > 0) return;
    for (const Target& target : dropTargets(*mw)) {
      ++tried;
      const dnd::Outcome out = dnd::DragOnto(target.widget, *data);
      EXPECT_FALSE(out.entered) << target.what;
      EXPECT_FALSE(out.dropped) << target.what;
    }
  });
  during.start(0);
  mw->DoComputeGraph();
  during.stop();
  // Without a tick during the run the loop would have checked nothing, so the test stops here.
  ASSERT_GT(tried, 0);
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(editedTexts(*mw), before);

  // Once the run is over the same drag opens again.
  const dnd::Outcome out = dnd::DragOnto(mw->EFFonction->viewport(), *data);
  EXPECT_TRUE(out.dropped);
  EXPECT_EQ(opened.count(), 1);
}

}  // namespace
