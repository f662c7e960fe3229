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

// Calls `f` with `area` as the text area class it is.
template <class F>
auto onTextArea(QAbstractScrollArea& area, F f) {
  if (auto* e = qobject_cast<QPlainTextEdit*>(&area)) return f(*e);
  return f(*qobject_cast<QTextEdit*>(&area));
}

// Puts the cursor at the end of the text and gives where that is in the viewport: a click or a
// drop there lands at the end.
QPoint cursorToEnd(QAbstractScrollArea& area) {
  return onTextArea(area, [](auto& e) {
    e.moveCursor(QTextCursor::End);
    return e.cursorRect().center();
  });
}

}  // namespace

QString TextOf(QAbstractScrollArea& area) {
  return onTextArea(area, [](auto& e) { return e.toPlainText(); });
}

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
  const QPoint end = cursorToEnd(area);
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
      QTest::mouseClick(area.viewport(), Qt::MiddleButton, {}, end);
      break;
    case Road::Drop: {
      // Dropped where the text ends, so a text drop appends as a paste does.
      dnd::DragOnto(area.viewport(), *data, {}, end);
      break;
    }
  }
  QApplication::processEvents();
}

}  // namespace paste
