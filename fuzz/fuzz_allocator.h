#pragma once
#include <cstddef>
#include <unordered_map>

#include "stroke/block_allocator.h"

namespace fuzz {

// The heap, failing the calls a script asks it to fail. It knows every live
// block's size, fills fresh blocks with junk, and always moves a resized block
// (poisoning the old bytes) so a stale pointer shows up.
class FuzzAllocator final : public stroke::BlockAllocator {
 public:
  static constexpr unsigned char kJunk = 0xAB;

  FuzzAllocator() = default;
  FuzzAllocator(const FuzzAllocator&) = delete;
  FuzzAllocator& operator=(const FuzzAllocator&) = delete;
  ~FuzzAllocator() override;  // frees what is left; the checker reports leaks

  void* Allocate(std::size_t bytes) override;
  void* Resize(void* block, std::size_t bytes) override;
  void Free(void* block) override;

  void FailNextAllocations(int n) { allocations_to_fail_ = n; }
  void FailNextResizes(int n) { resizes_to_fail_ = n; }
  void Reset();  // frees what is left, fails nothing more and forgets what it saw

  int FailedResizes() const { return failed_resizes_; }
  std::size_t LiveBlocks() const { return live_.size(); }
  std::size_t SizeOf(const void* block) const;  // 0 unless a live block of ours
  bool Misused() const { return misused_; }     // freed or resized a block not live

 private:
  std::unordered_map<const void*, std::size_t> live_;
  int allocations_to_fail_ = 0;
  int resizes_to_fail_ = 0;
  int failed_resizes_ = 0;
  bool misused_ = false;
};

}  // namespace fuzz
