#pragma once
#include <cstdlib>
#include <set>

#include "stroke/block_allocator.h"

namespace testing_support {

// Heap allocator that counts live blocks and fails the calls it is told to.
class TestAllocator : public stroke::BlockAllocator {
 public:
  void* Allocate(std::size_t bytes) override {
    if (fail_allocate) return nullptr;
    void* p = std::malloc(bytes);
    live.insert(p);
    return p;
  }
  void* Resize(void* block, std::size_t bytes) override {
    if (fail_resize) return nullptr;
    live.erase(block);
    void* p = std::realloc(block, bytes);
    live.insert(p);
    return p;
  }
  void Free(void* block) override {
    live.erase(block);
    std::free(block);
  }

  bool fail_allocate = false;
  bool fail_resize = false;
  std::set<void*> live;
};

}  // namespace testing_support
