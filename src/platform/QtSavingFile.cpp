#include "platform/Platform.h"

#include <QSaveFile>

#include <cerrno>

namespace platform {
namespace {

class QtSavingFile final : public SavingFile {
public:
  explicit QtSavingFile(const QString& path) : file_(path) {}
  bool open() override { return step([this] { return file_.open(QIODevice::WriteOnly); }); }
  QIODevice& device() override { return file_; }
  // QSaveFile::commit() renames even after its buffered flush failed (a full disk), so the
  // flush is asked for on its own first.
  bool flush() override { return step([this] { return file_.flush(); }); }
  bool commit() override { return step([this] { return file_.commit(); }); }
  void cancel() override { file_.cancelWriting(); }
  int systemError() const override { return error_; }

private:
  template <class F>
  bool step(F f) {
    errno = 0;
    const bool ok = f();
    if (!ok) error_ = errno;
    return ok;
  }

  QSaveFile file_;
  int error_ = 0;
};

class QtSavingFiles final : public SavingFiles {
public:
  std::unique_ptr<SavingFile> create(const QString& path) override {
    return std::make_unique<QtSavingFile>(path);
  }
};

}  // namespace

std::unique_ptr<SavingFiles> makeQtSavingFiles() { return std::make_unique<QtSavingFiles>(); }

}  // namespace platform
