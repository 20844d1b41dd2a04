/*
 * Takes blocks from malloc and notes each one's size in live_, which Resize, Free and SizeOf
 * consult before touching a block. Requested failures are used up one per call and return null,
 * leaving the old block live and unchanged.
 */
#include "fuzz/fuzz_allocator.h"

#include <cstdlib>
#include <cstring>

namespace fuzz {

namespace {
constexpr unsigned char kFreed = 0xEE;
}

FuzzAllocator::~FuzzAllocator() {
  for (auto& [block, bytes] : live_) std::free(const_cast<void*>(block));
}

void FuzzAllocator::Reset() {
  for (auto& [block, bytes] : live_) std::free(const_cast<void*>(block));
  live_.clear();
  allocations_to_fail_ = resizes_to_fail_ = failed_resizes_ = 0;
  misused_ = false;
}

void* FuzzAllocator::Allocate(std::size_t bytes) {
  if (allocations_to_fail_ > 0) {
    --allocations_to_fail_;
    return nullptr;
  }
  void* b = std::malloc(bytes);
  if (b == nullptr) return nullptr;
  std::memset(b, kJunk, bytes);
  live_[b] = bytes;
  return b;
}

void* FuzzAllocator::Resize(void* block, std::size_t bytes) {
  const auto it = live_.find(block);
  if (it == live_.end()) {
    // Tested before the failure countdown, so a misuse does not use up a requested failure.
    misused_ = true;
    return nullptr;
  }
  if (resizes_to_fail_ > 0) {
    --resizes_to_fail_;
    ++failed_resizes_;
    return nullptr;
  }
  void* b = std::malloc(bytes);
  if (b == nullptr) return nullptr;
  std::memset(b, kJunk, bytes);
  // Copies the smaller size: growing 8 bytes to 20 keeps 8 and leaves 12 of junk. It must precede
  // Free, which poisons the old bytes and erases the entry `it` points to.
  std::memcpy(b, block, it->second < bytes ? it->second : bytes);
  Free(block);
  live_[b] = bytes;
  return b;
}

void FuzzAllocator::Free(void* block) {
  if (block == nullptr) return;
  const auto it = live_.find(block);
  if (it == live_.end()) {
    misused_ = true;  // not ours, or freed twice: leave it alone
    return;
  }
  std::memset(block, kFreed, it->second);
  live_.erase(it);
  std::free(block);
}

std::size_t FuzzAllocator::SizeOf(const void* block) const {
  const auto it = live_.find(block);
  return it == live_.end() ? 0 : it->second;
}

}  // namespace fuzz
