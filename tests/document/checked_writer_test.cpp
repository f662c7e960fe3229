/*
 * Checks WriteFileChecked, which replaces a file whole, and ErrnoFileErrorCode, which turns a
 * system error into a FileError code. The fake platform's saving seam can be set to fail at the
 * open, write, flush or commit step with a chosen errno. Whichever step fails, the old contents
 * must remain and no temporary file may be left in the folder.
 */
#include "document/FileErrorCode.h"
#include "document/CheckedWriter.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

namespace {

using Step = fakes::SavingFiles::Step;

// Returns an empty array when the file cannot be opened, so a missing file reads as empty.
QByteArray contentsOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

}  // namespace

TEST(CheckedWriter, ReplacesTheFileWhole) {
  fakes::Platform fake;
  QTemporaryDir dir;
  const QString path = dir.filePath("doc.oRd");
  put(path, "old contents");
  // Larger than any buffer, so some of it reaches the disk before the flush.
  const QByteArray bytes(3 << 20, 'z');
  EXPECT_EQ(WriteFileChecked(path, bytes), 0);
  EXPECT_EQ(contentsOf(path), bytes);
  // Only the target name is listed, so nothing temporary stays after a success.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"doc.oRd"});
}

TEST(CheckedWriter, AFailureAtAnyStepLeavesTheOldFileWhole) {
  struct Row {
    Step step;
    int systemError;
    int code;
  };
  const Row rows[] = {
      {Step::Open, EACCES, FileError::AccessDenied},
      {Step::Open, EROFS, FileError::VolumeLocked},
      {Step::Write, ENOSPC, FileError::DiskFull},
      {Step::Write, EIO, FileError::InputOutput},
      {Step::Flush, ENOSPC, FileError::DiskFull},
      {Step::Flush, EDQUOT, FileError::DiskFull},
      {Step::Commit, EACCES, FileError::AccessDenied},
      {Step::Commit, 0, FileError::InputOutput},  // the system said nothing: still a failure
  };
  // Each row runs on a new fake and a new folder, so one row's failure cannot reach the next.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int(r.step) << " " << r.systemError);
    fakes::Platform fake;
    fake.savingFiles->failAt = r.step;
    fake.savingFiles->systemError = r.systemError;
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    put(path, "x;old\n1;2\n");
    EXPECT_EQ(WriteFileChecked(path, QByteArray("x;new\n")), r.code);
    EXPECT_EQ(contentsOf(path), QByteArray("x;old\n1;2\n"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"table.csv"});
  }
}

// The producer writes part of the data and returns false; the call must fail without touching the
// old file.
TEST(CheckedWriter, AProducerThatStopsShortWritesNothing) {
  fakes::Platform fake;
  QTemporaryDir dir;
  const QString path = dir.filePath("pic.jpg");
  put(path, "old");
  const auto stopsShort = [](QIODevice& out) {
    out.write("partial");
    return false;
  };
  EXPECT_NE(WriteFileChecked(path, stopsShort), FileError::None);
  EXPECT_EQ(contentsOf(path), QByteArray("old"));
}

// A missing parent folder is reported before the seam creates anything. A path ending in a slash
// names no file and gives InvalidName.
TEST(CheckedWriter, AFolderThatHasGoneIsNamedBeforeAnythingIsCreated) {
  fakes::Platform fake;
  QTemporaryDir dir;
  EXPECT_EQ(WriteFileChecked(dir.filePath("gone/doc.oRd"), QByteArray("x")),
            FileError::DestinationMissing);
  EXPECT_TRUE(fake.savingFiles->created.isEmpty());
  EXPECT_EQ(WriteFileChecked(dir.path() + QStringLiteral("/"), QByteArray("x")),
            FileError::InvalidName);
}

// ENOENT and ENOTDIR both give DestinationMissing here, while ReadFileChecked above names a
// missing file NotFound.
TEST(ErrnoFileErrorCode, EachSystemErrorHasItsCode) {
  const std::pair<int, int> rows[] = {
      {0, FileError::None},
      {ENOENT, FileError::DestinationMissing},
      {ENOTDIR, FileError::DestinationMissing},
      {EACCES, FileError::AccessDenied},
      {EPERM, FileError::AccessDenied},
      {ENOMEM, FileError::OutOfMemory},
      {EBUSY, FileError::InUse},
      {ETXTBSY, FileError::InUse},
      {ENAMETOOLONG, FileError::InvalidName},
      {EISDIR, FileError::InvalidName},
      {ENOSPC, FileError::DiskFull},
      {EDQUOT, FileError::DiskFull},
      {EROFS, FileError::VolumeLocked},
      {EIO, FileError::InputOutput},
      {EFBIG, FileError::InputOutput},
  };
  for (const auto& [systemError, code] : rows) EXPECT_EQ(ErrnoFileErrorCode(systemError), code) << systemError;
}
