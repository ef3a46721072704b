// The Escape key, asked of the platform or of a probe that replaces it.
#include <atomic>

#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"

namespace MyFunc {
namespace {
std::atomic<EscapeProbe> g_escapeProbe{nullptr};
}  // namespace

bool EscPressed() {
  EscapeProbe probe = g_escapeProbe.load(std::memory_order_relaxed);
  return probe ? probe() : platform::EscapeKeyDown();
}

EscapeProbe SetEscapeProbe(EscapeProbe probe) noexcept {
  return g_escapeProbe.exchange(probe);
}

}  // namespace MyFunc
