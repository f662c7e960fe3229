// The main window's smaller handlers: edits tell that the document changed, the inverse-mode
// toggle, the close request and the window notifications.
#include "mainwindow/MW.h"

#include "calc/Calc.h"
#include "calc/ScriptTitles.h"
#include "graph/WGraph.h"
#include "platform/BoundedText.h"
#include "platform/Guard.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

void TMW::CombiEditNumStd1_CValueChanged(double) { emit documentEdited(true); }

void TMW::CEditNumXmin_ValueChanged(double) { emit documentEdited(true); }

void TMW::CEditNumXmax_ValueChanged(double) { emit documentEdited(true); }

void TMW::EFFonction_TextChange() {
  // Only the empty text counts as no document; blanks and line ends are a text.
  emit documentEdited(!EFFonction->toPlainText().isEmpty());
}

bool TMW::STFunctionInv_MouseDown(int, int) {
  FonctionInverse = !FonctionInverse;
  TWGraph& graph = WGraph();
  // The mode first: a visible window gets its resize at once, and draws then.
  graph.setInverse(FonctionInverse);
  graph.resize(graph.height(), graph.width());  // width and height exchanged
  AdjustFunctionInvText();
  TitreFull = calc::TitreFullFor(GrafTitre, FonctionInverse);
  graph.setWindowTitle(platform::boundedText(TitreFull, platform::kTitleLimits));
  return false;
}

void TMW::AdjustFunctionInvText() {
  QPalette palette = STFunctionInv->palette();
  if (FonctionInverse) {
    STFunctionInv->setText(Calc::STInvFormText);
    palette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
  } else {
    STFunctionInv->setText(Calc::STFormText);
    palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x00));
  }
  STFunctionInv->setPalette(palette);
}

bool TMW::Event_CancelClose(bool) { return cancelClose_ ? cancelClose_() : true; }

void TMW::closeEvent(QCloseEvent* event) {
  // A running script first has to be stopped (Cancel in its progress window).
  if (running_) {
    event->ignore();
    return;
  }
  bool cancel = true;
  platform::guard("Event_CancelClose", [&] { cancel = Event_CancelClose(false); });
  if (cancel) {
    event->ignore();
  } else {
    event->accept();
  }
}

void TMW::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Showing the window delivers the size it was laid out for while hidden. That is no
  // resize: laying out again would reset the values of a document read before the show.
  if (event->size() == laidOutSize_) return;
  platform::guard("Event_Resized", [this] { Event_Resized(); });
}

void TMW::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  Event_Moved();
}

void TMW::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(event);
  if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
    platform::guard("Event_Restore", [this] { Event_Restore(); });
  }
}

bool TMW::eventFilter(QObject* watched, QEvent* event) {
  if (watched == STFunctionInv && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    const QPoint at = press->position().toPoint();
    platform::guard("STFunctionInv_MouseDown",
                    [&] { STFunctionInv_MouseDown(at.x(), at.y()); });
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
