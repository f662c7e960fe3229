/*
 * Checks whether controls' texts fit and whether shown texts lie under other controls. RoomOf
 * picks a measurer by control class, and each measurer returns a TextRoom: the text's size against
 * the room the style leaves for it. CutText formats a control whose text does not fit, and
 * CutTexts applies it to the root and every descendant. CoveredTexts first gathers the visible
 * controls that draw themselves, then tests each text's drawn rectangle against the other
 * controls' areas. Both walks skip widgets inside a pop-up list.
 */
#include "support/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>
#include <vector>

namespace fit {
namespace {

// Names a control by the nearest ancestor with an object name, adding "/?" when that ancestor is
// not the control itself. It falls back to the class name when nothing up the chain is named.
QString nameOf(const QWidget& w) {
  for (const QWidget* up = &w; up; up = up->parentWidget())
    if (!up->objectName().isEmpty()) return up->objectName() + (up == &w ? QString() : QStringLiteral("/?"));
  return QString::fromLatin1(w.metaObject()->className());
}

// QLineEdit keeps 2 pixels between its frame and its text on each side.
constexpr int kLineEditMargin = 2;

// One line of `text` in `font` against the room a control leaves for it.
TextRoom oneLine(const QString& text, const QFont& font, int roomWidth, int roomHeight) {
  const QFontMetrics fm(font);
  TextRoom r;
  r.known = true;
  r.text = text;
  r.textWidth = fm.horizontalAdvance(text);
  r.textHeight = fm.height();
  r.roomWidth = roomWidth;
  r.roomHeight = roomHeight;
  return r;
}

TextRoom label(const QLabel& l) {
  TextRoom r;
  // Pictures and rich text leave known false, so CutText and CoveredTexts skip them.
  if (!l.pixmap().isNull() || l.textFormat() == Qt::RichText) return r;
  r.known = true;
  r.text = l.text();
  const QFontMetrics fm(l.font());
  const QRect room = l.contentsRect().adjusted(l.margin(), l.margin(), -l.margin(), -l.margin());
  r.roomWidth = room.width();
  r.roomHeight = room.height();
  if (l.wordWrap()) {
    // Wrapped at the label's width: every word on a line of its own fits, and the lines
    // fit the height.
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                         int(l.alignment()) | Qt::TextWordWrap, r.text);
    r.textWidth = 0;
    for (const QString& word : r.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
      r.textWidth = std::max(r.textWidth, fm.horizontalAdvance(word));
    r.textHeight = needed.height();
  } else {
    for (const QString& line : r.text.split(QLatin1Char('\n')))
      r.textWidth = std::max(r.textWidth, fm.horizontalAdvance(line));
    // Without wrapping, width is the widest line and height is one font line per line; "a\nb" has
    // one break, so it is two lines high.
    r.textHeight = fm.height() * int(r.text.count(QLatin1Char('\n')) + 1);
  }
  return r;
}

TextRoom button(const QAbstractButton& b) {
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.text = b.text();
  const bool check = qobject_cast<const QCheckBox*>(&b) != nullptr;
  // Check boxes measure against the contents area beside their indicator, other buttons against
  // the push button contents. The height room is the whole button height.
  const QRect room = b.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents,
                                               &opt, &b);
  QString shown = b.text();
  // Every ampersand is removed before measuring, a doubled one included.
  shown.remove(QLatin1Char('&'));
  return oneLine(shown, b.font(), room.width(), b.height());
}

TextRoom lineEdit(const QLineEdit& e) {
  QStyleOptionFrame opt;
  opt.initFrom(&e);
  opt.rect = e.contentsRect();
  opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &e) : 0;
  const QRect room = e.style()->subElementRect(QStyle::SE_LineEditContents, &opt, &e)
                         .marginsRemoved(e.textMargins());
  // The room is the style's contents area minus the text margins, then minus kLineEditMargin on
  // each side; an 80 pixel room leaves 76 for text.
  return oneLine(e.text(), e.font(), room.width() - 2 * kLineEditMargin, room.height());
}

TextRoom comboBox(const QComboBox& c) {
  QStyleOptionComboBox opt;
  opt.initFrom(&c);
  opt.editable = c.isEditable();
  opt.frame = c.hasFrame();
  const QRect room = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
  return oneLine(c.currentText(), c.font(), room.width(), c.height());
}

}  // namespace

TextRoom RoomOf(const QWidget& control) {
  if (const auto* l = qobject_cast<const QLabel*>(&control)) return label(*l);
  if (const auto* b = qobject_cast<const QAbstractButton*>(&control)) return button(*b);
  if (const auto* e = qobject_cast<const QLineEdit*>(&control)) return lineEdit(*e);
  if (const auto* c = qobject_cast<const QComboBox*>(&control)) return comboBox(*c);
  return {};
}

QString CutText(const QWidget& control) {
  const TextRoom r = RoomOf(control);
  // Nothing is reported for unknown controls, empty texts or texts that fit.
  if (!r.known || r.text.isEmpty() || r.fits()) return {};
  return QStringLiteral("%1 %2: \"%3\" (%4 x %5 in %6 x %7)")
      .arg(QString::fromLatin1(control.metaObject()->className()), nameOf(control), r.text)
      .arg(r.textWidth)
      .arg(r.textHeight)
      .arg(r.roomWidth)
      .arg(r.roomHeight);
}

namespace {

// Where the control draws its text, or for other controls the area they cover, in root's
// coordinates; empty for a control that shows nothing.
QRect drawnArea(const QWidget& w, const QWidget& root) {
  QRect local = w.rect();
  if (const auto* l = qobject_cast<const QLabel*>(&w)) {
    const TextRoom r = RoomOf(*l);
    // A label with neither a picture nor a known text returns an empty rectangle, which
    // CoveredTexts skips.
    if (l->pixmap().isNull() && (!r.known || r.text.isEmpty())) return {};
    if (r.known && !r.text.isEmpty()) {
      const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
      // The text rectangle is aligned in the room as the label aligns it. Wrapped text is capped
      // at the room's width, because its textWidth is only the widest word.
      const int width = l->wordWrap() ? std::min(room.width(), r.textWidth) : r.textWidth;
      local = QStyle::alignedRect(Qt::LeftToRight, l->alignment(), QSize(width, r.textHeight), room);
    }
  }
  return QRect(w.mapTo(&root, local.topLeft()), local.size());
}

bool related(const QWidget& a, const QWidget& b) { return a.isAncestorOf(&b) || b.isAncestorOf(&a); }

// Controls that draw something of their own: leaves, and the controls Qt builds of parts.
bool drawsItself(const QWidget& w, const QWidget& root) {
  if (qobject_cast<const QMenuBar*>(&w)) return false;  // above the content, never over it
  if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w) ||
      qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLabel*>(&w))
    return true;
  // A widget with children visible to root is drawn by those children, so it is not counted
  // itself.
  for (const QObject* child : w.children())
    if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisibleTo(&root)) return false;
  return true;
}

}  // namespace

QStringList CoveredTexts(const QWidget& root) {
  std::vector<const QWidget*> shown;
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&root) || !drawsItself(*w, root)) continue;
    // Widgets inside a pop-up list are left out.
    if (qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr) continue;
    shown.push_back(w);
  }
  QStringList covered;
  for (const QWidget* text : shown) {
    const TextRoom r = RoomOf(*text);
    if (!r.known || r.text.isEmpty()) continue;
    const QRect area = drawnArea(*text, root);
    for (const QWidget* other : shown) {
      // A control and its ancestors or descendants overlap by nesting, so such pairs are not
      // compared.
      if (other == text || related(*text, *other)) continue;
      const QRect over = drawnArea(*other, root);
      if (over.isEmpty() || !area.intersects(over)) continue;
      // Each covering control adds its own line, so one text can be listed more than once.
      covered << QStringLiteral("%1 \"%2\" under %3").arg(nameOf(*text), r.text, nameOf(*other));
    }
  }
  return covered;
}

QStringList CutTexts(const QWidget& root) {
  QStringList cut;
  auto check = [&cut, &root](const QWidget& w) {
    // The root is checked even when hidden; every other widget only when visible relative to the
    // root.
    if (!w.isVisibleTo(&root) && &w != &root) return;
    const QString line = CutText(w);
    if (!line.isEmpty()) cut << line;
  };
  check(root);
  for (const QWidget* w : root.findChildren<QWidget*>()) {
    // The inner line edit of a pop-up list is measured with its list.
    if (qobject_cast<const QComboBox*>(w->parentWidget()) != nullptr) continue;
    check(*w);
  }
  return cut;
}

}  // namespace fit
