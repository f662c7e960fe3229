#pragma once
#include <cstddef>

// Memory taken straight from the system (an anonymous mapping) and given back whole when the
// block goes. The table of points keeps its rows in such blocks so that clearing a table of
// millions of rows returns its memory instead of leaving it in the allocator's heap.
class MappedBlock {
public:
  MappedBlock() = default;
  // Throws std::bad_alloc when the system refuses; the bytes start as zeros.
  explicit MappedBlock(std::size_t bytes);
  ~MappedBlock();
  MappedBlock(MappedBlock&& other) noexcept;
  MappedBlock& operator=(MappedBlock&& other) noexcept;
  MappedBlock(const MappedBlock&) = delete;
  MappedBlock& operator=(const MappedBlock&) = delete;

  char* data() const { return data_; }
  // The size asked for, rounded up to whole pages.
  std::size_t size() const { return size_; }

private:
  void release() noexcept;

  char* data_ = nullptr;
  std::size_t size_ = 0;
};
