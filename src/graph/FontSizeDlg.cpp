/*
 * A modal dialog that asks for the printed table's text size. The constructor creates an edit and
 * two buttons. Each time the dialog is shown, the captions, value, minimum and step are set again
 * and the dialog is refitted around the edit. Ok and Cancel both hide the dialog, which ends exec.
 * AskTableTextSize presets 8 in the shared instance, runs the dialog and reads the size back.
 */
#include "graph/FontSizeDlg.h"

#include "calc/Calc.h"
#include "controls/CombiEditNumStd.h"
#include "platform/DialogWindow.h"
#include "platform/Guard.h"
#include "platform/SharedInstance.h"
#include "text/Rounding.h"
#include "ui/RovezBasic.h"

#include <QCloseEvent>
#include <QPushButton>

TFontSizeDlg::TFontSizeDlg() {
  // The title is French in every language.
  setWindowTitle(QStringLiteral("Taille de la police"));
  setModal(true);
  setWindowFlags(platform::fixedDialogFlags());
  platform::refuseMinimising(*this);
  // This is only a first size. Event_Activate recomputes the height from the edit's laid-out size
  // on every show.
  setFixedSize(337, 263);

  CombiEditNumStd1 = new CombiEditNumStd(this);
  CombiEditNumStd1->setGeometry(93, 18, 100, 50);
  PBOk = new QPushButton(QStringLiteral("Ok"), this);
  PBOk->setGeometry(30, 223, 100, 20);
  PBOk->setDefault(true);
  PBCancel = new QPushButton(QStringLiteral("Cancel"), this);
  PBCancel->setGeometry(217, 223, 100, 20);
  PBCancel->setAutoDefault(false);

  using platform::guarded;
  connect(PBOk, &QPushButton::clicked, this,
          guarded("FontSizeDlg.PBOk_Action", [this](bool) { PBOk_Action(); }));
  connect(PBCancel, &QPushButton::clicked, this,
          guarded("FontSizeDlg.PBCancel_Action", [this](bool) { PBCancel_Action(); }));
}

void TFontSizeDlg::closeEvent(QCloseEvent* event) {
  // Closing by the window frame takes the Cancel path, so the dialog is hidden through the same
  // code.
  platform::guard("FontSizeDlg.PBCancel_Action", [this] { PBCancel_Action(); });
  event->accept();
}

void TFontSizeDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::guard("FontSizeDlg.Event_Activate", [this] { Event_Activate(); });
}

void TFontSizeDlg::Event_Activate() {
  CombiEditNumStd1->DispoLeg = 1;
  CombiEditNumStd1->DispoArrow = 0;
  // The caption first, so the layout is made for the text it will show.
  CombiEditNumStd1->SetText(Calc::StrFontSize);
  CombiEditNumStd1->Resize(3, 20);
  CombiEditNumStd1->SetValue(TextSize);
  CombiEditNumStd1->SetMinValue(kMinSize);
  CombiEditNumStd1->SetStep(std::int32_t(1));
  // The edit is centred by its width after Resize, 14 dots from the top.
  CombiEditNumStd1->move(text::toInt32((width() - CombiEditNumStd1->width()) / 2.0), 14);

  for (QPushButton* b : {PBOk, PBCancel}) b->resize(b->width(), RovezBasic::PBHeight);
  PBOk->setText(RovezBasic::StrOk);
  PBCancel->setText(RovezBasic::StrCancel);
  // The buttons sit 10 dots below the edit, and the dialog ends 20 dots below the buttons.
  PBOk->move(20, CombiEditNumStd1->y() + CombiEditNumStd1->height() + 10);
  PBCancel->move(width() - 20 - PBCancel->width(), PBOk->y());
  setFixedSize(width(), PBOk->y() + PBOk->height() + 20);
  IsOk = false;
}

void TFontSizeDlg::PBOk_Action() {
  // The edit's value is rounded to a whole point size.
  TextSize = text::toInt32(CombiEditNumStd1->GetValue());
  IsOk = true;
  hide();
}

void TFontSizeDlg::PBCancel_Action() {
  IsOk = true;
  hide();
}

TFontSizeDlg& FontSizeDlg() { return platform::sharedInstance<TFontSizeDlg>(); }

std::int32_t AskTableTextSize() {
  constexpr std::int32_t preset = 8;
  TFontSizeDlg& dlg = FontSizeDlg();
  // This is set before exec so the edit shows 8 on every call. Cancel leaves TextSize untouched,
  // so 8 comes back then as well.
  dlg.TextSize = preset;
  dlg.exec();
  return dlg.IsOk ? dlg.TextSize : preset;
}
