// Placing the main window's controls, and the notifications and buttons that run the layout.
#include "mainwindow/MW.h"

#include "calc/Calc.h"
#include "calc/IntervalDefaults.h"
#include "calc/PointsLimits.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "mainwindow/MWGeometry.h"
#include "mainwindow/PointsTableView.h"
#include "ui/RovezBasic.h"

#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

void place(QWidget& w, const mwgeometry::Rect& r) { w.setGeometry(r.left, r.top, r.width, r.height); }

}  // namespace

int TMW::menuBarHeight() const {
  const QWidget* bar = menuWidget();
  if (!bar || bar->isHidden()) return 0;
  if (auto* menus = qobject_cast<const QMenuBar*>(bar); menus && menus->isNativeMenuBar()) return 0;
  return bar->sizeHint().height();
}

int TMW::contentHeight() const { return height() - menuBarHeight(); }

void TMW::setContentHeight(int h) { resize(width(), h + menuBarHeight()); }

void TMW::setMinimumContentHeight(int h) { setMinimumHeight(h + menuBarHeight()); }

void TMW::DoResize() {
  // Setting sizes below may resize the window again; that nested notification has nothing to add.
  if (layingOut_) return;
  layingOut_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{layingOut_};
  laidOutSize_ = size();

  // The plot button in this language (the constructor's caption until a language was set).
  if (!Calc::StrPlotButton.isEmpty()) PBGo->setText(Calc::StrPlotButton);

  // The number-of-points field.
  CombiEditNumStd1->DispoLeg = 1;
  CombiEditNumStd1->DispoArrow = 0;
  // The caption of this language first, so that the field is placed after it: laid out with
  // the former one, a longer caption ("Anzahl der Punkte") ran under the field.
  CombiEditNumStd1->SetText(Calc::StrNbrOfPoints);
  // The field's own width, or more where the font draws the largest number wider.
  const std::int32_t pointsWidth =
      std::max(mwgeometry::kCombiFieldWidth,
               CombiEditNumStd1->EditNumC()->WidthToShow(QString::number(calc::kMaxPoints)));
  CombiEditNumStd1->Resize(mwgeometry::kCombiMargin, pointsWidth);
  CombiEditNumStd1->SetText(Calc::StrNbrOfPoints);
  CombiEditNumStd1->SetValue(calc::kDefaultPoints);
  CombiEditNumStd1->SetMinValue(calc::kMinPoints);
  CombiEditNumStd1->SetMaxValue(calc::kMaxPoints);
  CombiEditNumStd1->SetStep(100);

  for (CEditNum* field : {CEditNumXmin, CEditNumXmax}) {
    field->AFormat = QStringLiteral("+##.00000");
    field->Resize(mwgeometry::kXFieldMargin, mwgeometry::kXFieldWidth);
  }

  mwgeometry::Input in;
  in.combi = {CombiEditNumStd1->width(), CombiEditNumStd1->height()};
  in.xField = {CEditNumXmax->width(), CEditNumXmax->height()};
  in.label = {STXMin->width(), STXMin->height()};
  in.goButton = {PBGo->width(), PBGo->height()};
  in.buttonHeight = RovezBasic::PBHeight;
  in.modeLabel = {STFunctionInv->width(), STFunctionInv->height()};
  in.editorWidth = EFFonction->width();
  in.iconButton = {BBDown->width(), BBDown->height()};
  in.tableWidth = LB->width();
  in.contentHeight = contentHeight();
  in.extended = ExtendedEdit;
  const mwgeometry::Result r = mwgeometry::Compute(in);

  place(*CombiEditNumStd1, r.combi);
  place(*STXMin, r.labelXmin);
  place(*STXMax, r.labelXmax);
  place(*CEditNumXmin, r.fieldXmin);
  place(*CEditNumXmax, r.fieldXmax);
  CEditNumXmin->SetValue(calc::kDefaultXmin);
  CEditNumXmax->SetValue(calc::kDefaultXmax);
  CombiEditNumStd1->SetValue(calc::kDefaultPoints);
  place(*PBGo, r.goButton);
  place(*STFunctionInv, r.modeLabel);
  place(*EFFonction, r.editor);
  place(*BBDown, r.iconDown);
  place(*BBUp, r.iconUp);
  BBDown->setEnabled(r.iconDownShown);
  BBDown->setVisible(r.iconDownShown);
  BBUp->setEnabled(!r.iconDownShown);
  BBUp->setVisible(!r.iconDownShown);
  setMinimumContentHeight(r.minContentHeight);
  place(*LB, r.table);
  setFixedWidth(r.contentWidth);
  centralWidget()->setMinimumWidth(r.contentWidth);

  AdjustFunctionInvText();
}

void TMW::Event_Open() {
  DoResize();
  CEditNumXmin->SetValue(calc::kDefaultXmin);
  CEditNumXmax->SetValue(calc::kDefaultXmax);
  setAcceptDrops(true);  // documents only: dragEnterEvent looks at the name
  setContentHeight(minimumHeight() - menuBarHeight());
  // A hidden window hears of its new size only when shown; lay it out for that size now.
  if (!isVisible()) Event_Resized();
}

void TMW::Event_Resized() { DoResize(); }
void TMW::Event_Resizing() { DoResize(); }
void TMW::Event_Restore() { DoResize(); }
void TMW::Event_Moved() {}

void TMW::BBDown_Action() {
  ExtendedEdit = true;
  DoResize();
}

void TMW::BBUp_Action() {
  ExtendedEdit = false;
  DoResize();
}
