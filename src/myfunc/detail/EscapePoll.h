// Polling the Escape key inside a long loop, such as a replay. A probe that
// the program set (SetEscapeProbe) is asked at every poll. The platform's key
// is asked at most once every kInterval of the loop's time, the first time
// kInterval after the loop began: the user presses Escape in human time, so a
// loop that ends sooner asks nothing, and loads or opens nothing to ask (on
// Linux the X library and the display), and a long one costs a clock read
// per poll.
#ifndef MYFUNC_DETAIL_ESCAPEPOLL_H
#define MYFUNC_DETAIL_ESCAPEPOLL_H

#include <chrono>

namespace MyFunc::detail {

class EscapePoll {
 public:
  static constexpr std::chrono::milliseconds kInterval{4};

  EscapePoll() noexcept : due_(Clock::now() + kInterval) {}

  // True when the Escape key is down, as far as this poll asks.
  bool Down();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point due_;
};

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_ESCAPEPOLL_H
