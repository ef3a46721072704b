// Memory on Windows. Large pages need VirtualAlloc with MEM_LARGE_PAGES and
// the SeLockMemoryPrivilege, which a plug-in's account does not hold, so the
// memory stays in ordinary pages.
#include "MyFunc/platform/Platform.h"

namespace MyFunc::platform {

void AdviseLargePages(void*, std::size_t) noexcept {}

}  // namespace MyFunc::platform
