/*
 * Gives dialogs fixed-size window flags and a filter that brings back a minimised dialog. The
 * filter is a child of its dialog and is destroyed with it.
 */
#include "platform/DialogWindow.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace platform {
namespace {

class MinimiseRefusal : public QObject {
public:
  explicit MinimiseRefusal(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog_ && event->type() == QEvent::WindowStateChange &&
        dialog_.isMinimized()) {
      // Not from inside the state change: the window system finishes it first.
      QTimer::singleShot(0, this, [this] {
        // The window's state may have changed again before the timer ran.
        if (!dialog_.isMinimized()) return;
        dialog_.setWindowState(dialog_.windowState() & ~Qt::WindowMinimized);
        dialog_.show();
        dialog_.raise();
        dialog_.activateWindow();
      });
    }
    // The event is never consumed, so the dialog still sees its own state change.
    return false;
  }

private:
  QWidget& dialog_;
};

}  // namespace

Qt::WindowFlags fixedDialogFlags() {
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void refuseMinimising(QWidget& dialog) { dialog.installEventFilter(new MinimiseRefusal(dialog)); }

}  // namespace platform
