#pragma once
#include <QApplication>

namespace platform {

// QApplication whose event delivery catches what a handler threw (paint, mouse, key, timer and
// close handlers all pass through notify), so no exception crosses the event loop.
class GuardedApplication : public QApplication {
public:
  GuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
