/*
 * Loads the application's pictures from the resources folder into a map keyed by file name,
 * keeping each image that loads for later calls. The named accessors are thin wrappers over
 * CachedPicture, and ForgetCachedPictures empties the map.
 */
#include "ui/Pictures.h"

#include "platform/Platform.h"

#include <QDir>

#include <map>
#include <memory>

namespace {
std::map<QString, std::unique_ptr<QImage>>& cache() {
  static std::map<QString, std::unique_ptr<QImage>> pictures;
  return pictures;
}
}  // namespace

const QImage* CachedPicture(const QString& fileName) {
  // operator[] adds an empty slot for every name asked; a failed load leaves it empty, so the next
  // call tries loading again.
  auto& slot = cache()[fileName];
  if (slot) return slot.get();
  const QString folder = platform::paths().resourcesFolder();
  // No resources folder means nullptr without any attempt to load.
  if (folder.isEmpty()) return nullptr;
  QImage image;
  if (!image.load(QDir(folder).filePath(fileName)) || image.isNull()) return nullptr;
  // Held through unique_ptr, so the image's address stays fixed as the map grows; the returned
  // pointer stays valid until the cache is cleared.
  slot = std::make_unique<QImage>(std::move(image));
  return slot.get();
}

// Destroys every cached image, so pointers returned earlier no longer point at a live image.
void ForgetCachedPictures() { cache().clear(); }

const QImage* ADog() { return CachedPicture(QStringLiteral("A Dog.jpg")); }
const QImage* Icon128() { return CachedPicture(QStringLiteral("Icon128.jpg")); }
const QImage* IconeArret32x32() { return CachedPicture(QStringLiteral("IconeArret32x32.jpg")); }
const QImage* FileNew32x32() { return CachedPicture(QStringLiteral("FileNew32x32.jpg")); }
const QImage* ArrowUpOrange32x32() {
  return CachedPicture(QStringLiteral("ArrowUpOrange32x32.jpg"));
}
const QImage* ArrowDownOrange32x32() {
  return CachedPicture(QStringLiteral("ArrowDownOrange32x32.jpg"));
}
