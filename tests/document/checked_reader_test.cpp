// Reading a file whole through the reading seam: what the system's reader gives for each kind
// of path, and the file error code of each failure.
#include "document/CheckedReader.h"
#include "document/FileErrorCode.h"
#include "support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <sys/stat.h>

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

}  // namespace

TEST(SystemReader, GivesTheFirstBytesOfAFileAndRefusesWhatHoldsNone) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.oRd"));
  const QByteArray big(200000, 'x');  // several of the reader's chunks
  writeFile(file, big);
  const QString empty = dir.filePath(QStringLiteral("empty.oRd"));
  writeFile(empty, QByteArray());
  const QString pipe = dir.filePath(QStringLiteral("pipe.oRd"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

  const auto reader = platform::makeQtReadingFiles();
  struct Case {
    QString path;
    qsizetype max;
    bool ok;
    qsizetype size;
    int systemError;
  };
  const Case cases[] = {
      {file, 1 << 20, true, big.size(), 0},
      {file, 70000, true, 70000, 0},  // a limit inside the file stops there
      {empty, 100, true, 0, 0},
      {dir.path(), 100, false, 0, EISDIR},
      {pipe, 100, false, 0, EINVAL},  // at once: a pipe without a writer never ends
      {dir.filePath(QStringLiteral("missing.oRd")), 100, false, 0, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString() + " max " + std::to_string(c.max));
    const platform::FileBytes read = reader->read(c.path, c.max);
    EXPECT_EQ(read.ok, c.ok);
    EXPECT_EQ(read.bytes.size(), c.size);
    EXPECT_EQ(read.systemError, c.systemError);
    if (c.ok) {
      EXPECT_EQ(read.bytes, big.left(c.size));
    }
  }
}

TEST(ReadFileChecked, NamesEachFailureByItsCode) {
  fakes::Platform fake;
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("doc.oRd"));
  writeFile(file, "contents");
  struct Case {
    const char* label;
    QString path;
    std::optional<int> refusedWith;  // the errno the reader fails with; none: read for real
    int code;
  };
  const Case cases[] = {
      {"readable", file, std::nullopt, FileError::None},
      {"no read permission", file, EACCES, FileError::AccessDenied},
      {"an I/O error", file, EIO, FileError::InputOutput},
      {"no errno given", file, 0, FileError::InputOutput},
      {"a folder", dir.path(), std::nullopt, FileError::InvalidName},
      {"missing", dir.filePath(QStringLiteral("gone.oRd")), std::nullopt, FileError::NotFound},
      {"folder missing", dir.filePath(QStringLiteral("no/gone.oRd")), std::nullopt,
       FileError::DestinationMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fake.readingFiles->refused.clear();
    if (c.refusedWith) fake.readingFiles->refused[c.path] = *c.refusedWith;
    QByteArray bytes("left from before");
    EXPECT_EQ(ReadFileChecked(c.path, 100, bytes), c.code);
    EXPECT_EQ(bytes, c.code == FileError::None ? QByteArray("contents") : QByteArray());
  }
}
