#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractScrollArea;
class QMimeData;

// Every road by which outside data reaches a text area, for the tests that a paste of data with
// no formats (the X11 clipboard when nobody owns it) changes nothing.
namespace paste {

enum class Road { EditCommand, CtrlV, ShiftInsert, MiddleButton, Drop };

struct RoadCase {
  const char* name;
  Road road;
};

// The roads this platform has: the middle button's paste needs a selection clipboard (X11 has
// one; the offscreen platform has none).
std::vector<RoadCase> RoadsHere();

// Data with no formats at all, as X11 hands it over when nobody owns the clipboard.
std::unique_ptr<QMimeData> Nothing();
std::unique_ptr<QMimeData> Text(const QString& text);

// The text of `area`, a QPlainTextEdit or a QTextEdit.
QString TextOf(QAbstractScrollArea& area);

// Puts `data` where `road` takes it from (the clipboard, the selection or a drag) and brings it
// into `area` by that road, the cursor at the end of the text. `editCommand` is the Edit menu's
// Paste, with `area` focused.
void PasteBy(Road road, QAbstractScrollArea& area, std::unique_ptr<QMimeData> data,
             const std::function<void()>& editCommand);

}  // namespace paste
