#include "support/ModalAnswers.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "graph/FontSizeDlg.h"

std::unique_ptr<QObject> AnswerFontSizeWithOk() {
  auto owner = std::make_unique<QObject>();
  auto* timer = new QTimer(owner.get());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [] {
    if (auto* dlg = qobject_cast<TFontSizeDlg*>(QApplication::activeModalWidget()); dlg && dlg->isVisible())
      dlg->PBOk->click();
  });
  timer->start();
  return owner;
}
