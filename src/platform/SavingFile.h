#pragma once
#include <QString>

#include <memory>

class QIODevice;

namespace platform {

// A file being replaced: written beside its place and moved over the old file only at
// commit (QSaveFile). Each step answers whether it worked; systemError() is the errno of the
// last step that failed, 0 when the system gave none.
class SavingFile {
public:
  virtual ~SavingFile() = default;
  virtual bool open() = 0;
  virtual QIODevice& device() = 0;
  virtual bool flush() = 0;
  virtual bool commit() = 0;
  // Drops what was written; the old file stays as it was.
  virtual void cancel() = 0;
  virtual int systemError() const = 0;
};

class SavingFiles {
public:
  virtual ~SavingFiles() = default;
  virtual std::unique_ptr<SavingFile> create(const QString& path) = 0;
};

}  // namespace platform
