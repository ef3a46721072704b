// Replaces the global operator new and delete of the benchmark program with
// versions that count the bytes in use and their peak.
#include "CountingAllocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
namespace {

// Bytes in use and the highest total seen; relaxed atomics keep each update whole but order no
// other memory.
std::atomic<std::int64_t> g_live{0};
std::atomic<std::int64_t> g_peak{0};

void* Allocate(std::size_t n, std::size_t alignment) {
  // Alignments up to max_align_t, including the 0 that the plain forms pass, go to malloc, which
  // gets at least 1 byte so new(0) returns a distinct block; larger ones round n up to a multiple
  // of the alignment for aligned_alloc, e.g. n 100 with alignment 64 asks for 128.
  void* p = alignment <= alignof(std::max_align_t)
                ? std::malloc(n == 0 ? 1 : n)
                : std::aligned_alloc(alignment, (n + alignment - 1) / alignment * alignment);
  if (p == nullptr) return nullptr;
  // Counts the block's usable size rather than n, so it matches what Release subtracts for the
  // same pointer.
  const auto bytes = static_cast<std::int64_t>(malloc_usable_size(p));
  const std::int64_t live = g_live.fetch_add(bytes, std::memory_order_relaxed) + bytes;
  std::int64_t peak = g_peak.load(std::memory_order_relaxed);
  // Raises the peak only while this total exceeds it; a failed exchange reloads peak, so
  // concurrent allocations end with the largest total.
  while (live > peak && !g_peak.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  g_live.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}

}  // namespace

std::int64_t LiveHeapBytes() { return g_live.load(); }
std::int64_t PeakHeapBytes() { return g_peak.load(); }
// Starting the peak at the live count lets a later PeakHeapBytes minus a prior LiveHeapBytes give
// the growth of one measured stretch.
void ResetPeakHeapBytes() { g_peak.store(g_live.load()); }
std::size_t HeapBlockBytes(const void* p) {
  return p == nullptr ? 0 : malloc_usable_size(const_cast<void*>(p));
}

}  // namespace bench

void* operator new(std::size_t n) {
  if (void* p = bench::Allocate(n, 0)) return p;
  throw std::bad_alloc();
}
// Array and nothrow forms share Allocate; the nothrow ones return null instead of throwing.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return bench::Allocate(n, 0); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return bench::Allocate(n, 0);
}
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = bench::Allocate(n, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
// Every delete form goes to Release, which ignores size and alignment because malloc_usable_size
// and free take blocks from malloc and aligned_alloc alike.
void operator delete(void* p) noexcept { bench::Release(p); }
void operator delete[](void* p) noexcept { bench::Release(p); }
void operator delete(void* p, std::size_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::size_t) noexcept { bench::Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { bench::Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { bench::Release(p); }
void operator delete(void* p, std::align_val_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::align_val_t) noexcept { bench::Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { bench::Release(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { bench::Release(p); }
