#include "platform/BoundedText.h"
#include "support/FakePlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A compile error on a function of one 3 MB line: the message, a line end, the faulty line.
const QString& HugeMessage() {
  static const QString text = "Syntax error:\nD = " + QString(3'000'000, u'y');
  return text;
}

bool IsShownBounded(const QString& shown, const QString& whole) {
  const auto limits = platform::kMessageLimits;
  return shown.size() <= limits.lines * (limits.lineLength + 2) &&
         shown.endsWith(QChar(platform::kEllipsis)) && whole.startsWith(shown.chopped(1));
}

TEST(BoundedMessageBoxes, EveryBoxGetsHugeTextsBounded) {
  fakes::Platform fakes;
  const QString& huge = HugeMessage();
  const QString manyLines = QStringLiteral("2\n").repeated(150'000);
  auto& boxes = platform::messages();
  boxes.plain(huge);
  boxes.caution(huge, huge);
  boxes.note(manyLines);
  boxes.offer(huge, manyLines, "Open", "Later");
  boxes.saveQuestion(huge, manyLines, "Save", "Don't", "Cancel");
  boxes.plain(QStringLiteral("Error: Xmin exceeds or is egal to Xmax "));
  ASSERT_EQ(fakes.messages->shown.size(), 6u);
  for (std::size_t i = 0; i + 1 < fakes.messages->shown.size(); ++i) {
    const fakes::ShownBox& box = fakes.messages->shown[i];
    const QString whole = box.kind == fakes::ShownBox::Note ? manyLines : huge;
    EXPECT_TRUE(IsShownBounded(box.text, whole)) << i;
    if (!box.explanation.isEmpty()) EXPECT_TRUE(IsShownBounded(box.explanation, manyLines)) << i;
  }
  // A title is one line; buttons are the program's own.
  EXPECT_EQ(fakes.messages->shown[1].title, QStringLiteral("Syntax error:") + QChar(platform::kEllipsis));
  EXPECT_EQ(fakes.messages->shown[3].buttons, (QStringList{"Open", "Later"}));
  // A text within the limits is shown as written.
  EXPECT_EQ(fakes.messages->shown[5].text, QStringLiteral("Error: Xmin exceeds or is egal to Xmax "));
}

TEST(BoundedMessageBoxes, RealBoxOfAHugeTextOpensAtOnceAndFitsTheScreen) {
  fakes::Platform fakes;
  platform::install(platform::makeQtMessageBoxes());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    std::function<void()> show;
  };
  const QString& huge = HugeMessage();
  const QString manyLines = QStringLiteral("2\n").repeated(150'000);
  const Case cases[] = {
      {"plain", [&] { platform::messages().plain(huge); }},
      {"offer", [&] { platform::messages().offer(huge, manyLines, "Open", "Later"); }},
  };
  for (const Case& c : cases) {
    QSize size;
    QString shown;
    QElapsedTimer clock;
    qint64 openedAfter = -1;
    clock.start();
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      openedAfter = clock.elapsed();
      size = box->size();
      shown = box->text();
      box->done(0);
    });
    c.show();
    // Qt makes a box at most as wide as the screen; its height is the text's.
    EXPECT_LE(size.height(), screen.height()) << c.name << " " << size.height();
    EXPECT_LE(size.width(), screen.width()) << c.name;
    EXPECT_LE(shown.size(), 2 * platform::kMessageLimits.lines * (platform::kMessageLimits.lineLength + 2))
        << c.name;
    // Laying out the whole text took tens of seconds.
    EXPECT_GE(openedAfter, 0) << c.name;
    EXPECT_LT(openedAfter, 5000) << c.name;
  }
}

}  // namespace
