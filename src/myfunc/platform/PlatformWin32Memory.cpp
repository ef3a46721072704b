// Memory on Windows. Large pages need VirtualAlloc with MEM_LARGE_PAGES and
// the SeLockMemoryPrivilege, which a plug-in's account does not hold, so the
// memory stays in ordinary pages. Instead of a fault for each page as it is
// first touched, the pages of a large new region are brought in by one call:
// locking them into the working set (VirtualLock; under Wine an mlock, which
// maps them all at once) and unlocking them at once, which leaves them
// resident. Where the lock is refused (a working set too small for the
// region), the pages come as they are touched, as before.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstdint>

#include "platform/Platform.h"

namespace MyFunc::platform {

void PrepareNewMemory(void* data, std::size_t bytes) noexcept {
  // Below this size the faults cost less than the calls.
  constexpr std::size_t kWorthIt = std::size_t{1} << 20;
  if (bytes < kWorthIt) return;
  // Only the pages wholly inside the region: the memory around it is not ours.
  constexpr std::uintptr_t kPage = 4096;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kPage - 1);
  if (last <= first) return;
  void* const start = reinterpret_cast<void*>(first);
  if (VirtualLock(start, last - first)) VirtualUnlock(start, last - first);
}

}  // namespace MyFunc::platform
