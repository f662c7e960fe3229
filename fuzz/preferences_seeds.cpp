// Writes starting preferences files for the preferences fuzz target into the folder given:
// the defaults and a file with recent paths, colours and widths, as the program writes them.
#include <QFile>
#include <QString>

#include <cstdio>

#include "app/PreferencesCodec.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  PreferencesData full;
  full.recents = {QStringLiteral("/home/a/one.oRd"), QStringLiteral("/tmp/été/two.oRd")};
  full.indexDefaultRecent = 1;
  full.checkAtStart = true;
  full.AxisColor = 0x123456;
  full.StrokeThickness = 9;
  int n = 0;
  for (const PreferencesData& data : {PreferencesData(), full}) {
    const QByteArray bytes = EncodePreferences(data);
    QFile file(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/seed-%1.txt").arg(++n));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::perror("seed");
  }
  return 0;
}
