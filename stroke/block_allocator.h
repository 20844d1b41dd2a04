#pragma once
#include <cstddef>

namespace stroke {

// The memory manager the stroke store takes its code blocks from. Any call may
// fail: Allocate and Resize then return nullptr and leave existing blocks as
// they were. Tests substitute an allocator that fails on demand.
class BlockAllocator {
 public:
  virtual ~BlockAllocator() = default;
  virtual void* Allocate(std::size_t bytes) = 0;
  virtual void* Resize(void* block, std::size_t bytes) = 0;  // may move the block
  virtual void Free(void* block) = 0;
};

// The C heap; stateless, so one instance may serve every store.
class HeapAllocator final : public BlockAllocator {
 public:
  void* Allocate(std::size_t bytes) override;
  void* Resize(void* block, std::size_t bytes) override;
  void Free(void* block) override;

  static HeapAllocator& Instance();
};

}  // namespace stroke
