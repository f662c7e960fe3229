#pragma once
#include <QWidget>

#include <cstdint>

class QLabel;
class QTimer;

// The splash window shown over the hidden main window at start-up. It ends after one tick of
// its timer or at a click, then shows the main window; it stays in memory, hidden.
class TSplashScreen : public QWidget {
  Q_OBJECT
public:
  TSplashScreen();

  QLabel* STSplash = nullptr;
  QLabel* STInfos = nullptr;
  QTimer* TimerSplash = nullptr;  // single shot, 3000 ms; runs once started
  QLabel* ImageWell1 = nullptr;

  void TimerSplash_Action();
  bool Event_MouseDown(std::int32_t x, std::int32_t y);
  // Stops the timer, hides the splash and shows the main window.
  void CacheSplashScreen();

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The one splash window, created hidden on first use.
TSplashScreen& SplashScreen();

// Sets a label's text colour (0xRRGGBB).
void SetLabelTextColour(QLabel& label, std::uint32_t colour);
