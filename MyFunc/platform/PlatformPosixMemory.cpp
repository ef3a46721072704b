// Memory on POSIX systems: transparent huge pages where Linux offers them.
#include <cstdint>
#include <sys/mman.h>

#include "MyFunc/platform/Platform.h"

namespace MyFunc::platform {

void AdviseLargePages(void* data, std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
  // Only the huge pages wholly inside the region: the advice holds for whole
  // pages, and the memory around the region is not ours to advise.
  constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
  // The advice changes no content and may be refused; either way the memory works.
  if (bytes != 0 && last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace MyFunc::platform
