// The Escape key on Windows: its asynchronous state, read without consuming
// any input.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "platform/Platform.h"

namespace MyFunc::platform {

bool EscapeKeyDown() {
  // The high bit is the state at this moment; the low bit ("pressed since the
  // last call") is shared with every other caller and not looked at.
  return (static_cast<unsigned short>(GetAsyncKeyState(VK_ESCAPE)) & 0x8000u) != 0;
}

}  // namespace MyFunc::platform
