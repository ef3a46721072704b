// The Escape key on Windows: its asynchronous state, read without consuming
// any input. user32.dll is loaded at the first question, not with the
// program: a plug-in that never asks (a short replay never does) does not
// pay for loading it and its dependencies (under Wine tens of milliseconds).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstring>

#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

using AsyncKeyState = SHORT(WINAPI*)(int);

// GetAsyncKeyState of user32.dll, which stays loaded; nullptr without it.
AsyncKeyState LoadAsyncKeyState() {
  HMODULE user32 = LoadLibraryExW(L"user32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (user32 == nullptr) return nullptr;
  const FARPROC found = GetProcAddress(user32, "GetAsyncKeyState");
  AsyncKeyState function = nullptr;
  static_assert(sizeof function == sizeof found, "a function pointer is a function pointer");
  std::memcpy(&function, &found, sizeof function);
  return function;
}

}  // namespace

bool EscapeKeyDown() {
  static const AsyncKeyState asyncKeyState = LoadAsyncKeyState();
  // The high bit is the state at this moment; the low bit ("pressed since the
  // last call") is shared with every other caller and not looked at.
  return asyncKeyState != nullptr &&
         (static_cast<unsigned short>(asyncKeyState(VK_ESCAPE)) & 0x8000u) != 0;
}

}  // namespace MyFunc::platform
