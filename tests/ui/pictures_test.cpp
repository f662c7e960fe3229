/*
 * Picture accessors load fixed file names from the resources folder that the fake platform's paths
 * report. The first successful load is cached and returned as the same pointer on every later
 * call. A missing folder, a missing file or an unreadable file gives null, and the load is tried
 * again on each call until it succeeds. SetBgkPicture scales a picture to cover a window and uses
 * its centre as the window's backdrop.
 */
#include "app/App.h"
#include "app/Geometry.h"
#include "support/FakePlatform.h"
#include "support/ProgramState.h"
#include "ui/Pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QImage solid(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(c);
  return img;
}

class Pictures : public testing::Test {
protected:
  // Resetting program state before and after each test clears cached pictures, so every test loads
  // them afresh.
  void SetUp() override { support::ResetProgramState(); }
  void TearDown() override { support::ResetProgramState(); }
  fakes::Platform fakes;
};

}  // namespace

TEST_F(Pictures, TheSixPicturesOfTheResourcesFolderLoad) {
  for (auto accessor : {&ADog, &Icon128, &IconeArret32x32, &FileNew32x32, &ArrowUpOrange32x32,
                        &ArrowDownOrange32x32}) {
    const QImage* p = accessor();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isNull());
    EXPECT_EQ(accessor(), p);  // loaded once, shared
  }
  EXPECT_EQ(Icon128()->size(), QSize(128, 128));
}

TEST_F(Pictures, WithoutAResourcesFolderEveryAccessorGivesNoneAtEveryCall) {
  fakes.paths->resources.clear();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ADog(), nullptr);
    EXPECT_EQ(Icon128(), nullptr);
    EXPECT_EQ(ArrowDownOrange32x32(), nullptr);
  }
}

// Failures are not cached: a missing file and a junk file both give null, the valid file then
// loads, and later rewrites are ignored.
TEST_F(Pictures, AFileAddedAfterAFailedLoadLoadsAndAChangedFileIsNotReadAgain) {
  QTemporaryDir dir;
  fakes.paths->resources = dir.path();
  const QString path = QDir(dir.path()).filePath(QStringLiteral("A Dog.jpg"));
  EXPECT_EQ(ADog(), nullptr);  // missing

  QFile junk(path);
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a picture");
  junk.close();
  EXPECT_EQ(ADog(), nullptr);  // not a picture

  ASSERT_TRUE(solid(40, 20, Qt::red).save(path, "JPG"));
  const QImage* first = ADog();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), QSize(40, 20));

  ASSERT_TRUE(solid(10, 10, Qt::blue).save(path, "JPG"));
  EXPECT_EQ(ADog(), first);
  EXPECT_EQ(ADog()->size(), QSize(40, 20));
}

TEST_F(Pictures, FileNamesAreTakenExactly) {
  QTemporaryDir dir;
  fakes.paths->resources = dir.path();
  ASSERT_TRUE(solid(8, 8, Qt::green).save(QDir(dir.path()).filePath("a dog.jpg"), "JPG"));
  EXPECT_EQ(ADog(), nullptr);  // "A Dog.jpg", case included
}

// Worked case: the 300x100 picture is scaled to the 50 px window height, making it 150 px wide.
// The 50 px centred slice is the green middle band. Loose colour bounds allow for blending during
// scaling.
TEST(SetBgkPicture, TheWindowGetsABackdropOfItsSizeShowingTheMiddleOfThePicture) {
  // Three bands: red | green | blue. A window relatively taller than the picture shows the
  // full height of the middle band only.
  QImage bands(300, 100, QImage::Format_RGB32);
  bands.fill(Qt::green);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      bands.setPixelColor(x, y, Qt::red);
      bands.setPixelColor(x + 200, y, Qt::blue);
    }
  TApp app;
  QWidget window;
  window.resize(50, 50);
  app.SetBgkPicture(&bands, &window);
  const QImage backdrop = WindowBackdrop(window);
  ASSERT_EQ(backdrop.size(), QSize(50, 50));
  for (QPoint p : {QPoint(2, 2), QPoint(25, 25), QPoint(47, 47), QPoint(2, 47)}) {
    const QColor c = backdrop.pixelColor(p);
    EXPECT_GT(c.green(), 200) << p.x() << "," << p.y();
    EXPECT_LT(c.red(), 60);
    EXPECT_LT(c.blue(), 60);
  }
}

// A null picture or null window throws, and the window keeps its earlier yellow backdrop.
TEST(SetBgkPicture, AMissingPictureOrWindowChangesNothingAndThrows) {
  TApp app;
  QWidget window;
  window.resize(40, 40);
  SetWindowBackdrop(window, solid(40, 40, Qt::yellow));
  const QImage picture = solid(10, 10, Qt::black);
  EXPECT_THROW(app.SetBgkPicture(nullptr, &window), std::exception);
  EXPECT_THROW(app.SetBgkPicture(&picture, nullptr), std::exception);
  EXPECT_EQ(WindowBackdrop(window).pixelColor(5, 5), QColor(Qt::yellow));
}
