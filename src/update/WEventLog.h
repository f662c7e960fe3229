#pragma once
#include <QWidget>

class QListWidget;

// The event log: one list of the update notifications' lines. Created hidden and never shown;
// the system log is where the lines are read.
class TWEventLog : public QWidget {
  Q_OBJECT
public:
  TWEventLog();

  QListWidget* List = nullptr;

  // Warns when this window's version is older than the update component's.
  void CheckVersion();

protected:
  void resizeEvent(QResizeEvent* event) override;
};

// The one event log, created hidden on first use.
TWEventLog& WEventLog();
