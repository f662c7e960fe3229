#include "app_fixture.h"

#include "app/Startup.h"
#include "mainwindow/MW.h"
#include "support/DragDrop.h"
#include "support/PasteRoads.h"
#include "ui/AboutDlg.h"
#include "ui/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <functional>

namespace {

class Paste : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    app->Event_Open();
    _ApplicationAddMenuHandlers();
  }

  // Shows the window of `area` in front with `area` focused, as a user leaves it before pasting.
  static void focus(QAbstractScrollArea& area) {
    QWidget* window = area.window();
    window->show();
    QApplication::setActiveWindow(window);
    area.setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &area; }, 1000));
  }
};

// Each editable text area of the program.
struct Area {
  const char* name;
  std::function<QAbstractScrollArea&()> widget;
};

std::vector<Area> areas() {
  return {{"the function", []() -> QAbstractScrollArea& { return *MW().EFFonction; }},
          {"the About box's text", []() -> QAbstractScrollArea& { return *AboutDlg().EFAbout; }}};
}

}  // namespace

// Nothing on the X11 clipboard (nobody owns it) is data with no formats: no road may crash on
// it or change the text; text on it still goes in by every road.
TEST_F(Paste, NothingOnTheClipboardChangesNoTextAreaOnAnyRoad) {
  for (const Area& area : areas()) {
    for (const paste::RoadCase& road : paste::RoadsHere()) {
      SCOPED_TRACE(std::string(area.name) + " by " + road.name);
      QAbstractScrollArea& widget = area.widget();
      focus(widget);
      const QString before = paste::TextOf(widget);
      app->SomeThingHasChanged = false;
      const auto command = [] { EditPaste()->trigger(); };
      paste::PasteBy(road.road, widget, paste::Nothing(), command);
      EXPECT_EQ(paste::TextOf(widget), before);
      EXPECT_FALSE(app->SomeThingHasChanged);  // no change to save
      paste::PasteBy(road.road, widget, paste::Text(QStringLiteral("x*x")), command);
      EXPECT_EQ(paste::TextOf(widget), before + QStringLiteral("x*x"));
      widget.window()->hide();
    }
  }
}

TEST_F(Paste, TheEditMenusUndoTakesAPasteBack) {
  QPlainTextEdit& function = *MW().EFFonction;
  focus(function);
  const QString before = function.toPlainText();
  paste::PasteBy(paste::Road::EditCommand, function, paste::Text(QStringLiteral("+1")),
                 [] { EditPaste()->trigger(); });
  EXPECT_EQ(function.toPlainText(), before + QStringLiteral("+1"));
  EXPECT_TRUE(app->SomeThingHasChanged);
  EditUndo()->trigger();
  EXPECT_EQ(function.toPlainText(), before);
}

// A source told "moved" may delete the file the user dragged onto the About box.
TEST_F(Paste, AFileDraggedOntoTheAboutBoxIsAnsweredAsACopy) {
  QTextEdit& about = *AboutDlg().EFAbout;
  focus(about);
  const std::unique_ptr<QMimeData> file =
      dnd::FileDrag({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.oRd"))});
  for (const Qt::KeyboardModifiers keys : {Qt::NoModifier, Qt::ShiftModifier}) {
    const dnd::Outcome out =
        dnd::DragOnto(about.viewport(), *file, {Qt::CopyAction | Qt::MoveAction, keys});
    EXPECT_TRUE(out.dropped);
    EXPECT_EQ(out.action, Qt::CopyAction);
  }
}
