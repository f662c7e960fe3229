#include "platform/Platform.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Reads through the system's calls: a failure keeps its errno, and the opened descriptor is
// what is checked for being a regular file, so nothing can be swapped in between.
class QtReadingFiles final : public ReadingFiles {
public:
  FileBytes read(const QString& path, qsizetype maxBytes) override {
    FileBytes out;
    // Not blocking: opening a pipe with no writer would wait for one forever.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
      out.systemError = errno;
      return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
      out.systemError = errno;
    } else if (S_ISDIR(st.st_mode)) {
      out.systemError = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
      out.systemError = EINVAL;  // not a file that holds its bytes
    } else {
      out.ok = readAll(fd, maxBytes, out);
    }
    ::close(fd);
    if (!out.ok) out.bytes.clear();
    return out;
  }

private:
  static bool readAll(int fd, qsizetype maxBytes, FileBytes& out) {
    constexpr qsizetype kChunk = 64 * 1024;
    while (out.bytes.size() < maxBytes) {
      const qsizetype had = out.bytes.size();
      const qsizetype want = std::min(kChunk, maxBytes - had);
      out.bytes.resize(had + want);
      const ssize_t got = ::read(fd, out.bytes.data() + had, size_t(want));
      if (got < 0) {
        out.bytes.resize(had);
        if (errno == EINTR) continue;
        out.systemError = errno;
        return false;
      }
      out.bytes.resize(had + got);
      if (got == 0) break;
    }
    return true;
  }
};

}  // namespace

std::unique_ptr<ReadingFiles> makeQtReadingFiles() { return std::make_unique<QtReadingFiles>(); }

}  // namespace platform
