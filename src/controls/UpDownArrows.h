#pragma once
#include <QWidget>

// A pair of stepper arrows: a click in the upper half says Up, in the lower half Down.
// One click, one step: holding the button down does not repeat.
class UpDownArrows : public QWidget {
  Q_OBJECT
public:
  explicit UpDownArrows(QWidget* parent = nullptr);

signals:
  void Up();
  void Down();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  int pressed_ = 0;  // +1 up half held, -1 down half held, 0 none (drawn sunken)
};
