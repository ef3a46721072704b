// The Escape key on Linux: the X server's keyboard state when a display can
// be opened. libX11 is loaded at run time, at the first question, so the
// library links nothing beyond the C++ runtime; without it, or without a
// display, Escape is never down. Where no display is named (DISPLAY unset or
// empty) nothing is loaded at all.
#include <dlfcn.h>

#include <cstdlib>

#include <mutex>

#include "platform/Platform.h"

namespace MyFunc::platform {
namespace {

struct XKeyboard {
  using OpenDisplay = void* (*)(const char*);
  using QueryKeymap = int (*)(void*, char*);
  using KeysymToKeycode = unsigned char (*)(void*, unsigned long);

  void* display = nullptr;
  QueryKeymap queryKeymap = nullptr;
  unsigned char escapeKeycode = 0;

  XKeyboard() {
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return;
    void* lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!lib) return;
    auto open = reinterpret_cast<OpenDisplay>(dlsym(lib, "XOpenDisplay"));
    auto toKeycode = reinterpret_cast<KeysymToKeycode>(dlsym(lib, "XKeysymToKeycode"));
    queryKeymap = reinterpret_cast<QueryKeymap>(dlsym(lib, "XQueryKeymap"));
    if (!open || !toKeycode || !queryKeymap) return;
    display = open(nullptr);
    if (!display) return;
    constexpr unsigned long kXK_Escape = 0xFF1B;
    escapeKeycode = toKeycode(display, kXK_Escape);
  }

  bool EscapeDown() const {
    if (!display || escapeKeycode == 0) return false;
    char keys[32] = {};
    queryKeymap(display, keys);
    return (keys[escapeKeycode / 8] >> (escapeKeycode % 8)) & 1;
  }
};

}  // namespace

bool EscapeKeyDown() {
  // The display stays open for the life of the process.
  static XKeyboard* keyboard = new XKeyboard();
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  return keyboard->EscapeDown();
}

}  // namespace MyFunc::platform
