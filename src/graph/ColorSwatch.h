#pragma once
#include <QWidget>

#include <cstdint>

using Color = std::uint32_t;  // 0xRRGGBB

// A rectangle filled with one colour inside a one-pixel black border; a press on it is
// reported, the picker is the owner's business.
class ColorSwatch : public QWidget {
  Q_OBJECT
public:
  explicit ColorSwatch(QWidget* parent = nullptr);

  Color fill() const { return fill_; }
  void setFill(Color colour);

signals:
  void pressed();

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

private:
  Color fill_ = 0xFFFFFF;
};
