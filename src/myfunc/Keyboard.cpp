// The Escape key, asked of the platform or of a probe that replaces it, and
// polled in long loops.
#include <atomic>

#include "MyFunc/MyFunc.h"
#include "detail/EscapePoll.h"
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

namespace detail {

bool EscapePoll::Down() {
  if (EscapeProbe probe = g_escapeProbe.load(std::memory_order_relaxed)) return probe();
  const Clock::time_point now = Clock::now();
  if (now < due_) return false;
  due_ = now + kInterval;
  return platform::EscapeKeyDown();
}

}  // namespace detail
}  // namespace MyFunc
