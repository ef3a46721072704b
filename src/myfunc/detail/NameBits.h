// Bits for a temporary file's short name. A name that is taken is tried again
// with other bits, so the bits need not be unpredictable, only differ between
// tries, threads and processes: a counter, the clock, the process and a stack
// address, mixed. Nothing is built before it is first asked for.
#ifndef MYFUNC_DETAIL_NAMEBITS_H
#define MYFUNC_DETAIL_NAMEBITS_H

#include <atomic>
#include <chrono>
#include <cstdint>

namespace MyFunc::detail {

// 28 bits for a name, different from the last call's; process tells the
// process apart (its id).
inline std::uint32_t NameBits(std::uint64_t process) noexcept {
  static std::atomic<std::uint64_t> counter{0};
  const auto ticks = static_cast<std::uint64_t>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  int local = 0;
  std::uint64_t x = counter.fetch_add(1, std::memory_order_relaxed) * 0x9E3779B97F4A7C15u;
  x ^= ticks ^ (process << 32) ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&local));
  // The finaliser of splitmix64: every input bit reaches every output bit.
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
  x ^= x >> 31;
  return static_cast<std::uint32_t>(x) & 0xFFFFFFFu;
}

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_NAMEBITS_H
