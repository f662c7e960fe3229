#include "support/FakePlatform.h"

#include "platform/Guard.h"

#include <gtest/gtest.h>

// Qt tests run on the offscreen platform with every seam faked, so nothing waits for a person.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::GuardedApplication app(argc, argv);
  fakes::installFresh();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
