#pragma once
#include <QImage>
#include <QWidget>

#include <cstdint>

class TWGraph;

// The graph window's canvas. It paints the graph last rendered (its backdrop picture), so a
// repaint always shows the current graph. The read-out's cross-hair is drawn over it once, by
// the paint its mouse move asked for: a later repaint (the window uncovered, restored) shows
// the graph alone until the next mouse move. The mouse events go to the window's handlers.
class TGraphCanvas : public QWidget {
  Q_OBJECT
public:
  TGraphCanvas(TWGraph& owner, QWidget* parent);

  // The graph as last rendered, at the canvas's size; null before the first rendering and for
  // a canvas without area. Picture export and printing read it after WGraph().DrawBackdrop().
  QImage Backdrop;

  struct CrossHair {
    bool on = false;
    bool hasColumn = false;
    bool hasRow = false;
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::uint32_t colour = 0x7F7F7F;  // 0xRRGGBB
  };
  // The last cross-hair set, whether or not it is still on screen.
  const CrossHair& crossHair() const { return cross_; }
  void setCrossHair(const CrossHair& cross);
  void clearCrossHair();

protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TWGraph& owner_;
  CrossHair cross_;
  bool crossToDraw_ = false;  // the next paint draws cross_
};
