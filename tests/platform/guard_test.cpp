/*
 * Tests platform::guard and platform::guarded, which run code and turn any escaping exception,
 * standard or not, into one plain message box so the program goes on, also when the throw comes
 * from a timer slot or a widget's event handler. Each guard test first makes a fakes::Platform and
 * reads the boxes from its shown list. The SharedInstance tests check that sharedInstance keeps
 * one widget per type, makes a fresh one after the old is deleted, runs the whenCreated set-up
 * once per new object, and that resetSharedInstances deletes them.
 */
#include "support/FakePlatform.h"

#include "platform/Guard.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <stdexcept>

TEST(Guard, ExceptionBecomesPlainMessageAndProgramGoesOn) {
  fakes::Platform fakes;
  bool after = false;
  platform::guard("test", [] { throw std::runtime_error("Something broke"); });
  after = true;
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].kind, fakes::ShownBox::Plain);
  EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("Something broke"));
  EXPECT_TRUE(after);
}

TEST(Guard, NonStandardExceptionIsCaughtToo) {
  fakes::Platform fakes;
  platform::guard("test", [] { throw 42; });
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  // An int carries no message, so only a non-empty text is required.
  EXPECT_FALSE(fakes.messages->shown[0].text.isEmpty());
}

TEST(Guard, GuardedHandlerPassesArgumentsAndReturnsNormally) {
  fakes::Platform fakes;
  int got = 0;
  auto handler = platform::guarded("handler", [&](int v) { got = v; });
  handler(7);
  EXPECT_EQ(got, 7);
  EXPECT_TRUE(fakes.messages->shown.empty());
}

TEST(Guard, ExceptionInTimerHandlerDoesNotEscapeEventLoop) {
  fakes::Platform fakes;
  QTimer::singleShot(0, platform::guarded("timer", [] { throw std::runtime_error("tick"); }));
  // The timer fires inside processEvents; a throw escaping there would end the test run instead of
  // leaving a box.
  QCoreApplication::processEvents();
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("tick"));
}

namespace {
class ThrowingWidget : public QWidget {
protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("event handler failed");
    return QWidget::event(e);
  }
};
}  // namespace

TEST(Guard, ApplicationNotifyCatchesEventHandlerExceptions) {
  fakes::Platform fakes;
  ThrowingWidget w;
  QEvent e(QEvent::User);
  // sendEvent passes through the application's notify, which has to catch the throw from event().
  QCoreApplication::sendEvent(&w, &e);
  ASSERT_EQ(fakes.messages->shown.size(), 1u);
  EXPECT_EQ(fakes.messages->shown[0].text, QStringLiteral("event handler failed"));
}

namespace {
class Counted : public QWidget {
public:
  // Counts live objects, so creation and deletion by the shared-instance registry can be seen.
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
}  // namespace

TEST(SharedInstance, CreatedOnceRecreatedAfterDeletionAndReset) {
  Counted& a = platform::sharedInstance<Counted>();
  EXPECT_EQ(&a, &platform::sharedInstance<Counted>());
  EXPECT_EQ(Counted::alive, 1);
  delete &a;  // as when the user closed a window that deletes itself
  Counted& b = platform::sharedInstance<Counted>();
  EXPECT_EQ(Counted::alive, 1);
  // A recreated widget is not shown by sharedInstance.
  EXPECT_TRUE(b.isHidden());
  platform::resetSharedInstances();
  EXPECT_EQ(Counted::alive, 0);
}

namespace {
class Watched : public QWidget {
public:
  // Counted up by the whenCreated hook for this very object.
  int setUps = 0;
};
}  // namespace

TEST(SharedInstance, ExistingInstanceNeverCreatesAndEveryNewOneIsSetUp) {
  EXPECT_EQ(platform::existingInstance<Watched>(), nullptr);
  EXPECT_EQ(platform::existingInstance<Watched>(), nullptr);  // asking made none
  platform::whenCreated<Watched>([](Watched& w) { ++w.setUps; });
  Watched& first = platform::sharedInstance<Watched>();
  EXPECT_EQ(platform::existingInstance<Watched>(), &first);
  platform::sharedInstance<Watched>();
  EXPECT_EQ(first.setUps, 1);  // once, as it was made

  delete &first;  // closed by the user
  EXPECT_EQ(platform::existingInstance<Watched>(), nullptr);
  EXPECT_EQ(platform::sharedInstance<Watched>().setUps, 1);  // made anew, set up anew

  // An empty hook clears the set-up, so the object made after the reset keeps setUps at 0.
  platform::whenCreated<Watched>({});
  platform::resetSharedInstances();
  EXPECT_EQ(platform::existingInstance<Watched>(), nullptr);
  EXPECT_EQ(platform::sharedInstance<Watched>().setUps, 0);  // without a set-up
  // Leaves no Watched in the registry for the tests that follow.
  platform::resetSharedInstances();
}
