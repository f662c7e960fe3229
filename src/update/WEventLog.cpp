/*
 * Builds the event-log window: a top-level window with one single-selection list in size-10 text.
 * On each resize the list is laid out again inside fixed margins. CheckVersion hands this window's
 * version to the shared check, and WEventLog() returns the one shared instance.
 */
#include "update/WEventLog.h"

#include "platform/SharedInstance.h"
#include "update/UpdateGlobals.h"

#include <QListWidget>

#include "platform/TextSize.h"
#include <QResizeEvent>

TWEventLog::TWEventLog()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
  // With WA_DeleteOnClose set, closing the window deletes the widget.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Eventlog"));
  resize(500, 180);
  // The minimum size equals the starting size, so the window can grow but never shrink below 500
  // by 180.
  setMinimumSize(500, 180);
  setMaximumSize(32000, 32000);

  List = new QListWidget(this);
  List->setGeometry(20, 14, 460, 146);
  List->setFrameShape(QFrame::StyledPanel);
  List->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  List->setSelectionMode(QAbstractItemView::SingleSelection);
  List->setDragEnabled(false);
  List->setFont(platform::WithTextSize(List->font(), 10));
}

// The list keeps its 20-pixel margins at the right and the bottom.
void TWEventLog::resizeEvent(QResizeEvent* event) {
  // Height minus 34 leaves 14 pixels at the top and 20 at the bottom. For example, 180 gives 146
  // and a width of 500 gives 460, the constructor's own geometry.
  List->setGeometry(20, 14, std::max(0, event->size().width() - 40),
                    std::max(0, event->size().height() - 34));
  QWidget::resizeEvent(event);
}

void TWEventLog::CheckVersion() {
  // kUpdaterVersion is passed as both the class version and the current version.
  UpdateGlobals::CheckVersion(QStringLiteral("WEventLog version: ("), UpdateGlobals::kUpdaterVersion,
                              UpdateGlobals::kUpdaterVersion);
}

TWEventLog& WEventLog() { return platform::sharedInstance<TWEventLog>(); }
