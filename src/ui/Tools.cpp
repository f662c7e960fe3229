/*
 * Builds the tool palette as a parentless tool window with a grey background and ten 35 by 32
 * buttons in two columns. BB1 to BB5 run from top to bottom on the left, and BBQuit then BB9 to
 * BB6 run from bottom to top on the right.
 */
#include "ui/Tools.h"

#include "platform/SharedInstance.h"
#include "ui/Pictures.h"

#include <QIcon>
#include <QPixmap>

#include <QToolButton>

// With no parent it is a top-level window of its own and stays hidden until shown.
TTools::TTools() : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Tools"));
  setFixedSize(85, 190);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0x7F, 0x7F, 0x7F));
  setPalette(p);

  auto button = [this](int left, int top) {
    auto* b = new QToolButton(this);
    b->setGeometry(left, top, 35, 32);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    return b;
  };
  // Creation order is the tab order.
  BB1 = button(5, 5);
  BB2 = button(5, 42);
  BB3 = button(5, 79);
  BB4 = button(5, 116);
  BB5 = button(5, 153);
  BBQuit = button(45, 153);
  BB9 = button(45, 116);
  BB8 = button(45, 79);
  BB7 = button(45, 42);
  BB6 = button(45, 5);
  // Without their pictures the two buttons have no icon.
  if (const QImage* p = FileNew32x32()) BB1->setIcon(QIcon(QPixmap::fromImage(*p)));
  if (const QImage* p = IconeArret32x32()) BBQuit->setIcon(QIcon(QPixmap::fromImage(*p)));
  // BBQuit_Action is empty, so a click does nothing.
  connect(BBQuit, &QToolButton::clicked, this, [this] { BBQuit_Action(); });
}

TTools& Tools() { return platform::sharedInstance<TTools>(); }
