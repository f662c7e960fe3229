// Times the decoding of damaged and oversized preferences files: the start-up reads the file
// before the splash appears, so any file must decode well within a second.
//   bench_preferences      prints the figures
#include "app/PreferencesCodec.h"

#include <QByteArray>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Measures elapsed time on the steady clock, so changes to the system clock during a run cannot
// skew the figures.
double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

QByteArray header(long count) {
  return "PrefsVersion\n5\nRef Length\n135.00000\nUnits\n0\nLangage\n0\nOrientation\n1\n"
         "Old MW position\n100\n85\nNbrRecents\n" +
         QByteArray::number(qlonglong(count)) + '\n';
}

// Only the DecodePreferences call is timed, not building the bytes or the default data. The size
// is printed in MiB (bytes / 1048576), next to how many recent paths the result kept.
void run(const char* name, const QByteArray& bytes) {
  const PreferencesData current;
  const auto start = Clock::now();
  const PreferencesData read = DecodePreferences(bytes, current);
  const double ms = msSince(start);
  std::printf("%-44s %9.2f MiB %9.1f ms  (%lld paths kept)\n", name, bytes.size() / 1048576.0, ms,
              qlonglong(read.recents.size()));
}

}  // namespace

int main() {
  std::printf("Decoding preferences files (the reader reads at most %lld bytes):\n",
              qlonglong(kMaxPreferencesBytes));

  // 200,000 paths such as "/home/user/Documents/f199999.oRd" make a file several MiB long.
  QByteArray distinct = header(200000);
  for (int i = 0; i < 200000; ++i) distinct += "/home/user/Documents/f" + QByteArray::number(i) + ".oRd\n";
  run("200,000 distinct recent paths", distinct);

  // left() keeps exactly the first kMaxPreferencesBytes bytes, so the last path may be cut partway
  // through its line.
  QByteArray bounded = distinct.left(kMaxPreferencesBytes);
  run("the same cut at the reader's bound", bounded);

  // Appends two-byte lines until the size first reaches the bound, far fewer paths than the two
  // billion claimed.
  QByteArray tiny = header(2000000000);
  while (tiny.size() < kMaxPreferencesBytes) tiny += "a\n";
  run("1 MiB of one-letter paths", tiny);

  // Only 16 distinct paths, each one repeated 12,500 times.
  QByteArray repeated = header(200000);
  for (int i = 0; i < 200000; ++i) repeated += "/d/" + QByteArray::number(i % 16) + ".oRd\n";
  run("200,000 paths cycling through 16", repeated);

  // 50 << 20 is 52,428,800 digits with no line break after the header.
  QByteArray oneLine(50 << 20, '7');
  run("one line of 50 MiB of digits", header(0) + oneLine);

  // This case has no header at all, only line breaks.
  QByteArray breaks(50 << 20, '\n');
  run("50 MiB of empty lines", breaks);
  return 0;
}
