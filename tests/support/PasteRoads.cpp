#include "support/PasteRoads.h"

#include "support/DragDrop.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace paste {

namespace {

void cursorToEnd(QAbstractScrollArea& area) {
  if (auto* e = qobject_cast<QPlainTextEdit*>(&area)) e->moveCursor(QTextCursor::End);
  if (auto* e = qobject_cast<QTextEdit*>(&area)) e->moveCursor(QTextCursor::End);
}

// Where the text ends in the viewport: a click there leaves the cursor at the end.
QPoint endOfText(QAbstractScrollArea& area) {
  if (auto* e = qobject_cast<QPlainTextEdit*>(&area)) return e->cursorRect().center();
  if (auto* e = qobject_cast<QTextEdit*>(&area)) return e->cursorRect().center();
  return {};
}

}  // namespace

std::vector<RoadCase> RoadsHere() {
  std::vector<RoadCase> roads = {{"Edit > Paste", Road::EditCommand},
                                 {"Ctrl+V", Road::CtrlV},
                                 {"Shift+Insert", Road::ShiftInsert},
                                 {"a drop", Road::Drop}};
  if (QApplication::clipboard()->supportsSelection()) {
    roads.push_back({"the middle button", Road::MiddleButton});
  }
  return roads;
}

std::unique_ptr<QMimeData> Nothing() { return std::make_unique<QMimeData>(); }

std::unique_ptr<QMimeData> Text(const QString& text) {
  auto data = std::make_unique<QMimeData>();
  data->setText(text);
  return data;
}

void PasteBy(Road road, QAbstractScrollArea& area, std::unique_ptr<QMimeData> data,
             const std::function<void()>& editCommand) {
  cursorToEnd(area);
  QClipboard* clipboard = QApplication::clipboard();
  switch (road) {
    case Road::EditCommand:
      clipboard->setMimeData(data.release());
      editCommand();
      break;
    case Road::CtrlV:
      clipboard->setMimeData(data.release());
      QTest::keyClick(&area, Qt::Key_V, Qt::ControlModifier);
      break;
    case Road::ShiftInsert:
      clipboard->setMimeData(data.release());
      QTest::keyClick(&area, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Road::MiddleButton:
      clipboard->setMimeData(data.release(), QClipboard::Selection);
      QTest::mouseClick(area.viewport(), Qt::MiddleButton, {}, endOfText(area));
      break;
    case Road::Drop: {
      // Dropped where the text ends, so a text drop appends as a paste does.
      dnd::DragOnto(area.viewport(), *data, {}, endOfText(area));
      break;
    }
  }
  QApplication::processEvents();
}

}  // namespace paste
