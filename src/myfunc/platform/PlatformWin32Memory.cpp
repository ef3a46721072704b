// Memory on Windows. Large pages need VirtualAlloc with MEM_LARGE_PAGES and
// the SeLockMemoryPrivilege, which a plug-in's account does not hold, so the
// memory stays in ordinary pages, mapped as they are first touched.
#include "platform/Platform.h"

namespace MyFunc::platform {

void PrepareNewMemory(void*, std::size_t) noexcept {}

}  // namespace MyFunc::platform
