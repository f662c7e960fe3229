/*
 * Shows the graph window: a canvas and two read-out labels, re-laid out on every resize or
 * window-state change. render sets the scales from Calc's framing, writing an automatic window
 * back into Calc, and draws the curve onto the canvas's backdrop image. It then records a SceneKey
 * snapshot and the basis that mouse read-outs use. On each mouse move the current key is compared
 * with the rendered one. If only the view changed, the graph is drawn again first; if the points
 * changed, no values are read. The cross-hair and the two texts then come from ComputeReadOut. The
 * window deletes itself when closed.
 */
#include "graph/WGraph.h"

#include "calc/Calc.h"
#include "graph/GraphLayout.h"
#include "graph/GraphTypes.h"
#include "graph/Scales.h"
#include "graph/Tics.h"
#include "platform/Guard.h"
#include "platform/SharedInstance.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Each read-out label paints its own background and draws its text in the given colour. Word wrap
// and text selection are turned off.
QLabel* makeReadOutLabel(QWidget* parent, const QRect& geometry, const QColor& colour) {
  auto* label = new QLabel(QStringLiteral("Sans_titre"), parent);
  label->setGeometry(geometry);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setWordWrap(false);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

// Doubles are compared by their bits, so the keys change on any change of value. Under this
// comparison 0.0 and -0.0 differ and a NaN equals itself.
std::uint64_t bitsOf(double d) { return std::bit_cast<std::uint64_t>(d); }

}  // namespace

TWGraph::TWGraph() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);  // a closed window is made anew at the next use
  setWindowTitle(QStringLiteral("Graphique"));
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  resize(graph::kGraphDesignWidth, graph::kGraphDesignHeight);
  laidOutFor_ = size();  // the starting layout is made for the starting size
  const graph::GraphLayout design = graph::DesignGraphLayout();
  Cnvs = new TGraphCanvas(*this, this);
  Cnvs->setGeometry(design.canvas);
  STPenPosI = makeReadOutLabel(this, design.penPosI, QColor(0x00, 0x00, 0x00));
  STPenPosU = makeReadOutLabel(this, design.penPosU, QColor(0x00, 0x00, 0xFF));
  // The canvas's context-menu request goes to showContextMenu with the click position.
  Cnvs->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Cnvs, &QWidget::customContextMenuRequested, this,
          platform::guarded("Cnvs_ContextualMenu", [this](const QPoint& pos) { showContextMenu(pos); }));
}

// ---- canvas handlers ----

void TWGraph::Cnvs_MouseEnter() { Cnvs->setCursor(Qt::PointingHandCursor); }

// Leaving the canvas clears both read-out texts. The cross-hair is not cleared here.
void TWGraph::Cnvs_MouseExit() {
  Cnvs->setCursor(Qt::ArrowCursor);
  STPenPosI->setText(QString());
  STPenPosU->setText(QString());
}

void TWGraph::Cnvs_MouseMove(std::int32_t x, std::int32_t y) { DoMouseMove(x, y); }

bool TWGraph::Cnvs_MouseDown(std::int32_t, std::int32_t) { return false; }

void TWGraph::Cnvs_MouseUp(std::int32_t, std::int32_t) {}

// ---- window notifications ----

void TWGraph::Event_Maximize() { DoResize(); }
// Every size and state notification leads to the same full re-layout and redraw.
void TWGraph::Event_Minimize() { DoResize(); }
void TWGraph::Event_Resized() { DoResize(); }
void TWGraph::Event_Resizing() { DoResize(); }
void TWGraph::Event_Restore() { DoResize(); }

void TWGraph::Event_Open() {
  STPenPosI->setText(QString());
  STPenPosU->setText(QString());
}

void TWGraph::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The first showing delivers the size the window was made with: no resize, so the starting
  // layout stays until the user or the program gives the window another size.
  if (event->size() == laidOutFor_) return;
  platform::guard("Event_Resized", [this] { Event_Resized(); });
}

void TWGraph::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  // The old state is read before the guarded call, because the lambda needs it after the event
  // object is gone.
  const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
  platform::guard("Event_WindowState", [this, old] {
    if (isMinimized()) {
      Event_Minimize();
    } else if (isMaximized()) {
      Event_Maximize();
    } else if (old & (Qt::WindowMinimized | Qt::WindowMaximized)) {
      Event_Restore();
    }
  });
}

void TWGraph::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Event_Open runs once per window object. Since a closed window is deleted, that is once per
  // window made.
  if (opened_) return;
  opened_ = true;
  platform::guard("Event_Open", [this] { Event_Open(); });
}

// ---- drawing ----

void TWGraph::FixeScales() {
  // The framing is passed by value so FixeScales can fill in the window. Only in automatic mode is
  // that window copied back into Calc.
  graph::Framing framing{Calc::AutoMargin, Calc::AutoMarginValue,
                         {Calc::Xmin, Calc::Xmax, Calc::Ymin, Calc::Ymax}};
  const graph::Extrema extrema{Calc::AbsMin, Calc::AbsMax, Calc::OrdMin, Calc::OrdMax};
  const graph::Mapping m =
      graph::FixeScales(framing, extrema, inverse_, Cnvs->width(), Cnvs->height());
  if (Calc::AutoMargin) {
    Calc::Xmin = framing.window.Xmin;
    Calc::Xmax = framing.window.Xmax;
    Calc::Ymin = framing.window.Ymin;
    Calc::Ymax = framing.window.Ymax;
  }
  ax = m.ax;
  bx = m.bx;
  ay = m.ay;
  by = m.by;
}

void TWGraph::GetTics(double min, double max, double a, double b, std::string& s) {
  s = graph::GetTics(min, max, a, b);
}

void TWGraph::setStyle(const graph::Style& style) { graph::SetStyleOf(*this, style); }

graph::Style TWGraph::style() const { return graph::StyleOf(*this); }

// Before the first render the mode is only recorded. After it, the mode is marked changed and a
// repaint is asked for; the redraw itself is left to renderIfModeChanged.
void TWGraph::setInverse(bool inverse) {
  if (inverse == inverse_) return;
  inverse_ = inverse;
  if (!rendered_) return;
  modeChanged_ = true;
  Cnvs->update();
}

void TWGraph::renderIfModeChanged() {
  if (modeChanged_) render();
}

graph::Scene TWGraph::currentScene() const {
  graph::Scene scene;
  // Only as many points as the shorter of the two arrays are drawn.
  scene.points = {Calc::Absc.data(), Calc::Ord.data(), std::min(Calc::Absc.size(), Calc::Ord.size())};
  scene.inverse = inverse_;
  scene.mapping = {ax, bx, ay, by};
  scene.window = {Calc::Xmin, Calc::Xmax, Calc::Ymin, Calc::Ymax};
  scene.style = style();
  scene.ticSize = Calc::TicSize;
  return scene;
}

// Both drawing calls record where the axes fell into Calc::VaxisX and Calc::HaxisY.
void TWGraph::DrawCurve(QImage& g) {
  const graph::AxisPlacement place = graph::RenderGraph(g, currentScene());
  Calc::VaxisX = place.VaxisX;
  Calc::HaxisY = place.HaxisY;
}

void TWGraph::DrawAxis(QImage& g) {
  const graph::AxisPlacement place = graph::DrawAxis(g, currentScene());
  Calc::VaxisX = place.VaxisX;
  Calc::HaxisY = place.HaxisY;
}

TWGraph::SceneKey TWGraph::currentKey() const {
  const graph::Style s = style();
  SceneKey k;
  // The key has two parts. The points part holds the revision and the extrema; the view part holds
  // framing, mode, canvas size and style. DoMouseMove treats each part differently.
  k.points = {Calc::PointsRevision, bitsOf(Calc::AbsMin), bitsOf(Calc::AbsMax),
              bitsOf(Calc::OrdMin), bitsOf(Calc::OrdMax)};
  k.view = {Calc::AutoMargin ? 1u : 0u,
            static_cast<std::uint32_t>(Calc::AutoMarginValue),
            bitsOf(Calc::Xmin),
            bitsOf(Calc::Xmax),
            bitsOf(Calc::Ymin),
            bitsOf(Calc::Ymax),
            inverse_ ? 1u : 0u,
            static_cast<std::uint32_t>(Cnvs->width()),
            static_cast<std::uint32_t>(Cnvs->height()),
            s.BgkColor,
            s.StrokeColor,
            s.AxisColor,
            static_cast<std::uint32_t>(s.StrokeThickness),
            static_cast<std::uint32_t>(s.AxisThickness)};
  return k;
}

void TWGraph::render() {
  // Cleared first, so a render started for any reason settles a pending mode change.
  modeChanged_ = false;
  FixeScales();
  // A new image is made on each render. It is null when the canvas has no area, and nothing is
  // drawn then.
  Cnvs->Backdrop = graph::NewGraphImage(Cnvs->width(), Cnvs->height());
  if (!Cnvs->Backdrop.isNull()) DrawCurve(Cnvs->Backdrop);  // nothing to draw on a canvas without area
  renderedKey_ = currentKey();
  rendered_ = true;
  basis_.mapping = {ax, bx, ay, by};
  basis_.inverse = inverse_;
  basis_.AbsMin = Calc::AbsMin;
  basis_.AbsMax = Calc::AbsMax;
  // Nothing to read on a canvas that shows nothing.
  basis_.count = Cnvs->Backdrop.isNull() ? 0 : std::min(Calc::Absc.size(), Calc::Ord.size());
  graph::StepOfPoints(Calc::Absc.data(), basis_.count, basis_.origin, basis_.step);
  // The basis keeps a pointer into Calc::Ord, not a copy. DoMouseMove's points-key check decides
  // whether it is read.
  basis_.ord = Calc::Ord.data();
  basis_.paper = BgkColor;
  // The new backdrop has no cross-hair, so the old one is dropped before the repaint.
  Cnvs->clearCrossHair();
  Cnvs->update();
}

void TWGraph::DrawCurve() { render(); }

void TWGraph::DrawBackdrop() { render(); }

void TWGraph::DoResize() {
  // Recording the size makes resizeEvent skip a later event for the same size.
  laidOutFor_ = size();
  const graph::GraphLayout layout = graph::LayOutGraphWindow(width(), height());
  Cnvs->setGeometry(layout.canvas);
  STPenPosI->setGeometry(layout.penPosI);
  STPenPosU->setGeometry(layout.penPosU);
  // The old backdrop is dropped before the canvas takes its new size, and Erazed is set.
  Cnvs->Backdrop = QImage();
  Erazed = true;
  DrawBackdrop();
}

void TWGraph::DoMouseMove(std::int32_t x, std::int32_t y) {
  // The read-out reads the graph on display; the curve is not drawn again, the cross-hair goes
  // over it. When only the view changed since (mode, framing, style, size), the graph is drawn
  // anew first. When the points changed (a run going on, or one that failed on its way) they
  // are not the ones shown: no value is read until the next drawing.
  const SceneKey now = currentKey();
  // A render happens when nothing has been drawn yet, when the backdrop is empty, or when the view
  // alone has changed.
  if (!rendered_ || Cnvs->Backdrop.isNull() ||
      (now.points == renderedKey_.points && now.view != renderedKey_.view)) {
    render();
  }
  graph::ReadOutBasis basis = basis_;
  // Drawing does not reload the points. If they changed, a count of zero stops any value from
  // being read from stale data.
  if (now.points != renderedKey_.points) basis.count = 0;  // drawing leaves the points alone
  const graph::ReadOut r = graph::ComputeReadOut(basis, x, y, height());
  // The cross-hair is set only when the position is in range. Both texts are updated in every
  // case.
  if (r.inRange) {
    TGraphCanvas::CrossHair cross;
    cross.on = true;
    cross.hasColumn = r.hasColumn;
    cross.hasRow = r.hasRow;
    cross.column = r.column;
    cross.row = r.row;
    cross.colour = r.crossColour;
    Cnvs->setCrossHair(cross);
  }
  STPenPosI->setText(QString::fromStdString(r.pixelText));
  STPenPosU->setText(QString::fromStdString(r.valueText));
}

// Gives every caller the same graph window.
TWGraph& WGraph() { return platform::sharedInstance<TWGraph>(); }
