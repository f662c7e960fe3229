#pragma once
#include "graph/GraphCanvas.h"
#include "graph/GraphRender.h"
#include "graph/ReadOut.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class QAction;
class QLabel;
class QMenu;

using Color = std::uint32_t;  // 0xRRGGBB

// The graph window: the canvas with the graph and, below it, the pixel and value read-outs.
// The graph is rendered into one cached image (the canvas's Backdrop) by DrawCurve(),
// DrawBackdrop() and DoResize(); the canvas paints that image, and the mouse read-out draws its
// cross-hair over it without rendering the curve again.
class TWGraph : public QWidget {
  Q_OBJECT
public:
  TWGraph();

  // Mapping from user units to canvas pixels, fixed anew before every drawing.
  double ax = 0.0;
  double bx = 0.0;
  double ay = 0.0;
  double by = 0.0;

  // The graph style every drawing uses; setStyle() hands it over, the context menu changes it.
  Color BgkColor = 0;
  Color StrokeColor = 0;
  std::int32_t StrokeThickness = 0;
  Color AxisColor = 0;
  std::int32_t AxisThickness = 0;

  bool CrossIsOn = false;
  bool SelectRect = false;
  std::int32_t RectX1 = 0;
  std::int32_t RectY1 = 0;
  bool MouseIsDown = false;
  std::int32_t RectX2 = 0;
  std::int32_t RectY2 = 0;
  bool Erazed = true;

  // Controls.
  TGraphCanvas* Cnvs = nullptr;
  QLabel* STPenPosI = nullptr;  // pixel read-out
  QLabel* STPenPosU = nullptr;  // value read-out

  // Canvas handlers.
  void Cnvs_MouseEnter();
  void Cnvs_MouseExit();
  void Cnvs_Open() {}
  void Cnvs_MouseMove(std::int32_t x, std::int32_t y);
  bool Cnvs_MouseDown(std::int32_t x, std::int32_t y);
  void Cnvs_MouseUp(std::int32_t x, std::int32_t y);
  // The context menu: restyling and reframing. Both answer false.
  bool Cnvs_ConstructContextualMenu(QMenu* base, std::int32_t x, std::int32_t y);
  bool Cnvs_ContextualMenuAction(QAction* hitItem);

  // Window notifications.
  void Event_Maximize();
  void Event_Minimize();
  void Event_Resized();
  void Event_Resizing();
  void Event_Restore();
  void Event_Paint() {}
  void Event_Open();

  // The style of the next drawings, and whether they show the inverse function x = f(y).
  // A new mode is handed over before the window changes shape: the resize then draws it, and a
  // paint that no resize comes before draws it too.
  void setStyle(const graph::Style& style);
  graph::Style style() const;
  void setInverse(bool inverse);
  bool inverse() const { return inverse_; }
  // Asked by the canvas before it paints: a graph drawn in the other mode is drawn anew.
  void renderIfModeChanged();

  // Fixes the scales and renders the current graph; the canvas shows it.
  void DrawCurve();
  // Lays the window out for its size and renders the current graph at the canvas's new size.
  void DoResize();
  // The mouse read-out at (x, y) on the canvas.
  void DoMouseMove(std::int32_t x, std::int32_t y);
  // Paints the whole graph into g, which has the canvas's size, in the window's style; the
  // scales must have been fixed for the canvas's current size.
  void DrawCurve(QImage& g);
  // Paints the axes with their ticks and labels into g.
  void DrawAxis(QImage& g);
  // The graduation text of min..max with positions a * t + b.
  static void GetTics(double min, double max, double a, double b, std::string& s);
  // Fixes the visible window (automatic framing writes it into Calc) and the mapping.
  void FixeScales();
  // Fixes the scales and renders the current graph into the canvas's Backdrop (a new image of
  // the canvas's size), which export and printing then read.
  void DrawBackdrop();

signals:
  // The context menu's plot settings changed the window's style (already applied).
  void styleChanged();
  // The context menu's reframing wrote a new framing into Calc and drew the graph with it.
  void framingChanged();

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // What the graph on display was drawn from: the computed points (their revision and
  // extrema), and how they are viewed (mode, framing, style, canvas size).
  struct SceneKey {
    std::array<std::uint64_t, 5> points{};
    std::array<std::uint64_t, 14> view{};
  };
  void showContextMenu(const QPoint& pos);
  void runPlotSettings();
  void runReframing();
  SceneKey currentKey() const;
  graph::Scene currentScene() const;
  void render();

  bool inverse_ = false;
  bool modeChanged_ = false;  // the picture on display was drawn in the other mode
  bool opened_ = false;
  bool rendered_ = false;
  QSize laidOutFor_;  // the window size the controls were last laid out for
  SceneKey renderedKey_{};
  graph::ReadOutBasis basis_;
};

// The one graph window, created hidden on first use (and anew after the user closed it).
TWGraph& WGraph();
