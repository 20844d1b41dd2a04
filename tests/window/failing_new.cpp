// Replaces the global operator new of this test binary so a test can make any
// one allocation fail. Not where a sanitizer provides its own.
#include "tests/support/failing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define FREEHAND_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FREEHAND_SANITIZED 1
#endif
#endif

namespace testing_support {
namespace {
std::atomic<int> countdown{-1};
std::atomic<bool> failed{false};
}  // namespace

void FailNewAt(int n) {
  failed = false;
  countdown = n;
}
void StopFailingNew() { countdown = -1; }
bool NewFailed() { return failed; }

#ifdef FREEHAND_SANITIZED
bool CanFailNew() { return false; }
#else
bool CanFailNew() { return true; }
#endif

}  // namespace testing_support

#ifndef FREEHAND_SANITIZED
void* operator new(std::size_t bytes) {
  using testing_support::countdown;
  int left = countdown.load();
  while (left >= 0 && !countdown.compare_exchange_weak(left, left - 1)) {
  }
  if (left == 0) {
    testing_support::failed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif
