/*
 * Builds the splash window: a fixed 500 by 162 frameless window centred on the available screen
 * area, with an icon, two black labels and a backdrop picture. Its single-shot timer and a mouse
 * press both lead to CacheSplashScreen, which hides the splash and shows the main window. Each of
 * these runs inside platform::guard. The instance is shared through platform::sharedInstance.
 */
#include "app/SplashScreen.h"

#include "app/Geometry.h"
#include "mainwindow/MW.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/SharedInstance.h"
#include "platform/TextSize.h"
#include "ui/Pictures.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

TSplashScreen::TSplashScreen() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setFixedSize(500, 162);
  setWindowTitle(QString());
  const QRect area = platform::screen().availableArea();
  // Centred by integer halving: on a 1920 by 1080 area at the origin, the left is (1920-500)/2 =
  // 710 and the top is (1080-162)/2 = 459.
  move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);

  STSplash = new QLabel(this);
  STSplash->setObjectName(QStringLiteral("STSplash"));
  STSplash->setGeometry(160, 14, 320, 126);
  QFont big = platform::WithTextSize(QFont(QStringLiteral("Arial")), 24);
  big.setBold(true);
  big.setItalic(true);
  STSplash->setFont(big);
  STSplash->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  STSplash->setWordWrap(true);
  STSplash->setTextInteractionFlags(Qt::NoTextInteraction);
  SetLabelTextColour(*STSplash, 0x000000);

  STInfos = new QLabel(this);
  STInfos->setObjectName(QStringLiteral("STInfos"));
  // STInfos overlaps the bottom of STSplash (y 120 to 140, inside 14 to 140), so long splash text
  // can run under it.
  STInfos->setGeometry(160, 120, 320, 20);
  STInfos->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  STInfos->setTextInteractionFlags(Qt::NoTextInteraction);
  SetLabelTextColour(*STInfos, 0x000000);

  TimerSplash = new QTimer(this);
  TimerSplash->setObjectName(QStringLiteral("TimerSplash"));
  TimerSplash->setSingleShot(true);
  TimerSplash->setInterval(3000);
  // The timer is only configured here; nothing in this constructor starts it.
  connect(TimerSplash, &QTimer::timeout, this, [this] {
    platform::guard("TimerSplash_Action", [this] { TimerSplash_Action(); });
  });

  ImageWell1 = new QLabel(this);
  ImageWell1->setObjectName(QStringLiteral("ImageWell1"));
  ImageWell1->setGeometry(20, 14, 128, 128);
  if (const QImage* icon = Icon128()) ImageWell1->setPixmap(QPixmap::fromImage(*icon));

  // The backdrop at the picture's own size; the start-up replaces it with a scaled one.
  if (const QImage* dog = ADog()) SetWindowBackdrop(*this, *dog);
}

void TSplashScreen::TimerSplash_Action() { CacheSplashScreen(); }

bool TSplashScreen::Event_MouseDown(std::int32_t, std::int32_t) {
  CacheSplashScreen();
  return false;
}

void TSplashScreen::CacheSplashScreen() {
  // Stopping the timer means that, after a click, a pending timeout does not run this a second
  // time.
  TimerSplash->stop();
  hide();
  MW().show();
}

void TSplashScreen::mousePressEvent(QMouseEvent* event) {
  platform::guard("Event_MouseDown", [&] {
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
  });
  event->ignore();
}

TSplashScreen& SplashScreen() { return platform::sharedInstance<TSplashScreen>(); }

void SetLabelTextColour(QLabel& label, std::uint32_t colour) {
  QPalette palette = label.palette();
  // Only the 0xRRGGBB bits are kept, and QColor::fromRgb gives an opaque colour.
  palette.setColor(QPalette::WindowText, QColor::fromRgb(colour & 0xFFFFFFu));
  label.setPalette(palette);
}
