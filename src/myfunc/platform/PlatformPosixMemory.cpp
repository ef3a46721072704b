// Memory on POSIX systems: transparent huge pages where Linux offers them,
// and pages mapped in one call instead of a fault each.
#include <cstdint>
#include <sys/mman.h>

#include "platform/Platform.h"

namespace MyFunc::platform {

void PrepareNewMemory(void* data, std::size_t bytes) noexcept {
  if (bytes == 0) return;
  // Advice holds for whole pages, and the memory around the region is not
  // ours to advise: only the pages wholly inside it are named. Advice changes
  // no content and may be refused; either way the memory works.
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  auto inner = [&](std::uintptr_t page, std::uintptr_t& first) {
    first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + bytes) & ~(page - 1);
    return last > first ? last - first : 0;
  };
  std::uintptr_t first = 0;
  std::size_t length = 0;
#ifdef MADV_HUGEPAGE
  length = inner(std::uintptr_t{1} << 21, first);
  if (length != 0) ::madvise(reinterpret_cast<void*>(first), length, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
  // Linux 5.14 and later; older systems refuse it and the pages come as they
  // are first touched.
  length = inner(4096, first);
  if (length != 0) ::madvise(reinterpret_cast<void*>(first), length, MADV_POPULATE_WRITE);
#endif
  (void)first;
  (void)length;
}

}  // namespace MyFunc::platform
