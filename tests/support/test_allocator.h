#pragma once
// A BlockAllocator for tests: fails on demand, counts live blocks, fills new
// blocks with a known junk byte, and always moves a resized block (poisoning
// the old bytes before freeing them) so stale pointers show up.
#include <cstdlib>
#include <cstring>
#include <map>

#include "stroke/block_allocator.h"

namespace testing_support {

class TestAllocator final : public stroke::BlockAllocator {
 public:
  static constexpr unsigned char kJunk = 0xAB;

  bool failAllocate = false;
  bool failResize = false;
  int allocations = 0;
  int resizes = 0;

  ~TestAllocator() override {
    for (auto& [block, bytes] : live_) std::free(block);
  }

  void* Allocate(std::size_t bytes) override {
    if (failAllocate) return nullptr;
    ++allocations;
    void* b = std::malloc(bytes);
    std::memset(b, kJunk, bytes);
    live_[b] = bytes;
    return b;
  }

  void* Resize(void* block, std::size_t bytes) override {
    if (failResize) return nullptr;
    ++resizes;
    const std::size_t old = live_.at(block);
    void* b = std::malloc(bytes);
    std::memset(b, kJunk, bytes);
    std::memcpy(b, block, old < bytes ? old : bytes);
    Release(block);
    live_[b] = bytes;
    return b;
  }

  void Free(void* block) override { Release(block); }

  int Live() const { return static_cast<int>(live_.size()); }
  std::size_t SizeOf(const void* block) const { return live_.at(const_cast<void*>(block)); }

 private:
  void Release(void* block) {
    const std::size_t bytes = live_.at(block);  // throws on a block not ours or freed twice
    std::memset(block, 0xEE, bytes);
    live_.erase(block);
    std::free(block);
  }

  std::map<void*, std::size_t> live_;
};

}  // namespace testing_support
