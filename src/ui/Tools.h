#pragma once
#include <QWidget>

class QToolButton;

// The floating tool palette: created hidden, never shown; its buttons do nothing. Its width is
// the least left position the preferences accept for the main window.
class TTools : public QWidget {
  Q_OBJECT
public:
  TTools();

  QToolButton *BB1 = nullptr, *BB2 = nullptr, *BB3 = nullptr, *BB4 = nullptr, *BB5 = nullptr,
              *BBQuit = nullptr, *BB9 = nullptr, *BB8 = nullptr, *BB7 = nullptr, *BB6 = nullptr;

  void BBQuit_Action() {}
  void Event_Close() {}
  void Event_Moved() {}
};

// The one palette, created hidden on first use.
TTools& Tools();
