/*
 * Maps anonymous private memory for MappedBlock, rounds each request up to whole pages, and unmaps
 * it on destruction or on move-assignment. A moved-from block is left empty, with null data and
 * size 0, so its destructor unmaps nothing.
 */
#include "calc/MappedBlock.h"

#include <sys/mman.h>
#include <unistd.h>

#include <new>
#include <utility>

namespace {

// The system is asked for its page size only once; 4096 is used when sysconf fails.
std::size_t pageSize() {
  static const std::size_t size = [] {
    const long s = sysconf(_SC_PAGESIZE);
    return s > 0 ? static_cast<std::size_t>(s) : std::size_t{4096};
  }();
  return size;
}

}  // namespace

MappedBlock::MappedBlock(std::size_t bytes) {
  // A zero-byte request maps nothing, and the block stays empty.
  if (bytes == 0) return;
  const std::size_t page = pageSize();
  // Rejects a size whose round-up would wrap around size_t. With 4096-byte pages, 5000 bytes round
  // up to 8192.
  if (bytes > static_cast<std::size_t>(-1) - page) throw std::bad_alloc();
  const std::size_t rounded = (bytes + page - 1) / page * page;
  // The rows fill a block from its start at once: its pages are mapped in one go rather than
  // one fault at a time.
  void* p = mmap(nullptr, rounded, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  data_ = static_cast<char*>(p);
  size_ = rounded;
}

MappedBlock::~MappedBlock() { release(); }

MappedBlock::MappedBlock(MappedBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedBlock& MappedBlock::operator=(MappedBlock&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedBlock::release() noexcept {
  if (data_) munmap(data_, size_);
  data_ = nullptr;
  size_ = 0;
}
