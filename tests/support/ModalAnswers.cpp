/*
 * Builds answerers for the font size dialog: the returned object owns a timer that fires every 5
 * ms and clicks OK or Cancel whenever that dialog is the visible active modal window.
 */
#include "support/ModalAnswers.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "graph/FontSizeDlg.h"

namespace {
std::unique_ptr<QObject> answerFontSize(bool ok) {
  auto owner = std::make_unique<QObject>();
  auto* timer = new QTimer(owner.get());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [ok] {
    // The check runs on every tick, so each later showing of the dialog is answered too.
    if (auto* dlg = qobject_cast<TFontSizeDlg*>(QApplication::activeModalWidget()); dlg && dlg->isVisible())
      (ok ? dlg->PBOk : dlg->PBCancel)->click();
  });
  timer->start();
  return owner;
}
}  // namespace

std::unique_ptr<QObject> AnswerFontSizeWithOk() { return answerFontSize(true); }
std::unique_ptr<QObject> AnswerFontSizeWithCancel() { return answerFontSize(false); }
