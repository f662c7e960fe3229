#include "platform/GuardedApplication.h"

#include <QLabel>

int main(int argc, char** argv) {
  platform::GuardedApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Ordinata"));
  QLabel placeholder(QStringLiteral("Ordinata"));
  placeholder.resize(400, 200);
  placeholder.show();
  return app.exec();
}
