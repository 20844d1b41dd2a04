/*
 * Passes each request straight to malloc, realloc and free, so a failed resize returns null and
 * the old block stays valid.
 */
#include "stroke/block_allocator.h"

#include <cstdlib>

namespace stroke {

void* HeapAllocator::Allocate(std::size_t bytes) { return std::malloc(bytes); }
void* HeapAllocator::Resize(void* block, std::size_t bytes) { return std::realloc(block, bytes); }
void HeapAllocator::Free(void* block) { std::free(block); }

HeapAllocator& HeapAllocator::Instance() {
  static HeapAllocator heap;  // holds no state
  return heap;
}

}  // namespace stroke
