/*
 * Builds the main window's controls at fixed positions, connects their signals through guarded
 * handlers, and holds the setters the application calls once the window exists. The constructor
 * creates the script host, sizes the window, creates the controls and only then calls Event_Open,
 * so Event_Open finds every control in place. Return in any numeric field clicks the plot button.
 * File drags on the text fields go to an MWDropFilter, which hands them back to the window's own
 * drag answer.
 */
#include "mainwindow/MW.h"

#include "calc/PointsTableModel.h"
#include "calc/ScriptTemplate.h"
#include "controls/CEditNum.h"
#include "controls/CombiEditNumStd.h"
#include "mainwindow/MWDropFilter.h"
#include "mainwindow/MWScriptHost.h"
#include "mainwindow/PointsTableView.h"
#include "platform/Guard.h"
#include "platform/SharedInstance.h"
#include "platform/TextArea.h"
#include "platform/TextSize.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// Makes a label that cannot be selected or edited and paints its own background. The caller's
// horizontal alignment is combined with vertical centring, and the label is placed at where.
QLabel* makeLabel(QWidget* parent, const QString& text, Qt::Alignment align, QRect where) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(align | Qt::AlignVCenter);
  label->setAutoFillBackground(true);  // opaque
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setGeometry(where);
  return label;
}

}  // namespace

// The script host is built in the initialiser list, so it exists before any control is created or
// Event_Open runs.
TMW::TMW() : myScript(std::make_unique<MWScriptHost>(*this)) {
  // The window's fixed geometry and its controls.
  setWindowTitle(QStringLiteral("MyScreen"));
  setCentralWidget(new QWidget(this));
  resize(624, 507);  // the content's fixed height; showMenuBar() keeps it below the bar
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  CreateControls();
  Event_Open();
}

TMW::~TMW() = default;

void TMW::CreateControls() {
  QWidget* content = centralWidget();
  using platform::guarded;

  LB = new PointsTableView(content);
  LB->setFont(platform::WithTextSize(QApplication::font(LB), 10));
  points_ = new PointsTableModel(LB);
  points_->setHeadings(QStringLiteral("x"), QStringLiteral("f(x)"));
  LB->setModel(points_);
  LB->setGeometry(350, 14, 240, 469);

  // The template is built from its data and size, so the conversion does not depend on a
  // terminating null.
  EFSource1 = QString::fromUtf8(calc::ScriptTemplate.data(), qsizetype(calc::ScriptTemplate.size()));

  STXMin = makeLabel(content, QStringLiteral("Xmin"), Qt::AlignRight, {19, 76, 50, 20});
  STXMax = makeLabel(content, QStringLiteral("Xmax"), Qt::AlignRight, {19, 100, 50, 20});
  for (QLabel* label : {STXMin, STXMax}) {
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    // Each label reports under its own name to guarded. The lambda captures the label, so one
    // showPresetMenu serves both the Xmin and the Xmax menus.
    const char* where = label == STXMin ? "STXMin_ContextualMenu" : "STXMax_ContextualMenu";
    connect(label, &QWidget::customContextMenuRequested, this,
            guarded(where, [this, label](const QPoint& pos) { showPresetMenu(label, pos); }));
  }

  CombiEditNumStd1 = new CombiEditNumStd(content);
  CombiEditNumStd1->setGeometry(19, 14, 100, 50);
  CombiEditNumStd1->DispoLeg = 0;
  CombiEditNumStd1->DispoArrow = 0;
  connect(CombiEditNumStd1, &CombiEditNumStd::CValueChanged, this,
          guarded("CombiEditNumStd1_CValueChanged",
                  [this](double v) { CombiEditNumStd1_CValueChanged(v); }));

  CEditNumXmin = new CEditNum(content);
  CEditNumXmin->setGeometry(77, 74, 80, 22);
  CEditNumXmax = new CEditNum(content);
  CEditNumXmax->setGeometry(77, 100, 83, 22);
  for (CEditNum* field : {CEditNumXmin, CEditNumXmax}) {
    field->Margin = 0;
    field->IPas = 0;
  }
  connect(CEditNumXmin, &CEditNum::ValueChanged, this,
          guarded("CEditNumXmin_ValueChanged", [this](double v) { CEditNumXmin_ValueChanged(v); }));
  connect(CEditNumXmax, &CEditNum::ValueChanged, this,
          guarded("CEditNumXmax_ValueChanged", [this](double v) { CEditNumXmax_ValueChanged(v); }));

  EFFonction = new platform::PlainTextArea(
      QStringLiteral("sin(x) + 0.2*cos(4*x) + 0.1*sin(7*x+1)"), content);
  EFFonction->setGeometry(26, 403, 300, 50);
  EFFonction->setLineWrapMode(QPlainTextEdit::NoWrap);
  EFFonction->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  EFFonction->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Tab moves the focus instead of inserting a tab character; without this the tab order set below
  // could not leave the editor.
  EFFonction->setTabChangesFocus(true);
  EFFonction->setAttribute(Qt::WA_MacShowFocusRect, false);
  connect(EFFonction, &QPlainTextEdit::textChanged, this,
          guarded("EFFonction_TextChange", [this] { EFFonction_TextChange(); }));

  PBGo = new QPushButton(QStringLiteral("Tracer la fonction"), content);
  PBGo->setGeometry(77, 346, 144, 20);
  PBGo->setDefault(true);
  connect(PBGo, &QPushButton::clicked, this, guarded("PBGo_Action", [this](bool) { PBGo_Action(); }));
  // Return in a numeric field presses the plot button (the function editor keeps Return).
  for (CEditNum* field : {CEditNumXmin, CEditNumXmax, CombiEditNumStd1->EditNumC()}) {
    // click() emits clicked, so Return goes through the same guarded PBGo_Action as a mouse click.
    connect(field->EF(), &QLineEdit::returnPressed, PBGo, &QPushButton::click);
  }

  BBDown = new QToolButton(content);
  BBDown->setGeometry(77, 205, 35, 35);
  BBDown->setIconSize(QSize(32, 32));
  // Both arrow buttons start hidden; nothing in this method shows them.
  BBDown->hide();
  connect(BBDown, &QToolButton::clicked, this, guarded("BBDown_Action", [this](bool) { BBDown_Action(); }));
  BBUp = new QToolButton(content);
  BBUp->setGeometry(125, 205, 35, 35);
  BBUp->setIconSize(QSize(32, 32));
  BBUp->hide();
  connect(BBUp, &QToolButton::clicked, this, guarded("BBUp_Action", [this](bool) { BBUp_Action(); }));

  STFunctionInv = makeLabel(content, QStringLiteral("Sans_titre"), Qt::AlignHCenter, {81, 371, 182, 20});
  // The window filters this label's events: its eventFilter turns a mouse press on the label into
  // STFunctionInv_MouseDown, which toggles the inverse mode.
  STFunctionInv->installEventFilter(this);

  // Files dragged onto the text fields go by the window's answer; text still drops into them.
  auto* fileDrops = new MWDropFilter(*this);
  // A QPlainTextEdit receives drag-and-drop events on its viewport, so the filter is installed
  // there and not on the editor itself. The numeric fields get it on their inner line edits.
  EFFonction->viewport()->installEventFilter(fileDrops);
  for (CEditNum* field : {CEditNumXmin, CEditNumXmax, CombiEditNumStd1->EditNumC()}) {
    field->EF()->installEventFilter(fileDrops);
  }

  // Tab order: function, number of points, interval, Plot, table.
  setTabOrder(EFFonction, CombiEditNumStd1);
  // Together with the other setTabOrder calls this builds one chain: function, number of points,
  // Xmin, Xmax, Plot, table.
  setTabOrder(CombiEditNumStd1, CEditNumXmin);
  setTabOrder(CEditNumXmin, CEditNumXmax);
  setTabOrder(CEditNumXmax, PBGo);
  setTabOrder(PBGo, LB);
}

// If the bar is already shown, nothing happens. Otherwise the content height is read before
// setMenuBar and set again afterwards, so the window grows by the bar's height instead of the
// content shrinking. DoResize then lays the controls out again.
void TMW::showMenuBar(QMenuBar* bar) {
  if (menuWidget() == bar) return;
  const int content = contentHeight();
  setMenuBar(bar);
  setContentHeight(content);
  DoResize();
}

void TMW::setArrowIcons(const QImage* down, const QImage* up) {
  // A missing picture leaves the button without an icon; the program goes on.
  if (down) BBDown->setIcon(QIcon(QPixmap::fromImage(*down)));
  if (up) BBUp->setIcon(QIcon(QPixmap::fromImage(*up)));
}

// With no handler set, Event_CancelClose answers true and the window stays open.
void TMW::setCancelCloseHandler(std::function<bool()> handler) { cancelClose_ = std::move(handler); }

void TMW::setMantissaSource(std::function<std::int32_t()> source) { mantissaSize_ = std::move(source); }

int TMW::tableRowCount() const { return points_->rowCount(); }

TMW& MW() { return platform::sharedInstance<TMW>(); }
