#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// Whether a control's text shows whole at the size the window gave it: the text's width in
// the control's own font against the room its style leaves for text (labels, buttons, check
// boxes, text fields, pop-up lists). Sizes are pixels, as the windows set them.
namespace fit {

struct TextRoom {
  bool known = false;  // a kind of control with one text
  QString text;
  int textWidth = 0;
  int textHeight = 0;
  int roomWidth = 0;
  int roomHeight = 0;
  bool fits() const { return textWidth <= roomWidth && textHeight <= roomHeight; }
};

TextRoom RoomOf(const QWidget& control);

// One line per control under `root` (itself included) that is shown, holds a text and cuts
// it: "name: text (width x height in room width x height)". Empty when every text fits.
QStringList CutTexts(const QWidget& root);

// The same line for one control, empty when its text fits.
QString CutText(const QWidget& control);

// One line per shown text under `root` that another shown control covers: a caption run under
// its field, two labels on one another. Texts are compared where they are drawn (a label's
// text within its alignment), other controls by their whole area.
QStringList CoveredTexts(const QWidget& root);

}  // namespace fit
