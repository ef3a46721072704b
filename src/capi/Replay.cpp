// Replaying the stored entities, and the Escape probe of each exchange that
// its replays poll.
#include <chrono>

#include "Exchange.h"
#include "MyFunc/MyFunc.h"
#include "platform/Platform.h"

using namespace rirevade_capi;
using RirEvade::TJGdata;

namespace {

// The exchange whose replay runs on this thread, if any.
thread_local const rirevade_exchange* t_replaying = nullptr;

// When the keyboard may next be asked on this thread: as the library's own
// poll does, at most every few milliseconds, the first time a few
// milliseconds after the replay began, so that a short replay asks nothing
// (and loads nothing to ask).
using Clock = std::chrono::steady_clock;
thread_local Clock::time_point t_keyboardDue{};
constexpr std::chrono::milliseconds kKeyboardInterval{4};

bool KeyboardDue() {
  const Clock::time_point now = Clock::now();
  if (now < t_keyboardDue) return false;
  t_keyboardDue = now + kKeyboardInterval;
  return true;
}

// The library's Escape check, in force for the whole process (this library
// holds its own copy of the common routines, so it answers to nobody else):
// the probe of the exchange replayed on the calling thread, else the
// keyboard. A replay on another thread asks its own exchange's probe.
bool AskProbe() {
  const rirevade_exchange* ex = t_replaying;
  if (ex != nullptr && ex->probe != nullptr) return ex->probe(ex->probeContext) != 0;
  return KeyboardDue() && MyFunc::platform::EscapeKeyDown();
}

// Runs replay(jg) as a replay of ex, its probe answering for Escape.
template <class F>
rirevade_status Replay(rirevade_exchange* ex, F&& replay) noexcept {
  return Change(ex, [&](TJGdata& jg) {
    MyFunc::SetEscapeProbe(&AskProbe);
    struct Replaying {
      const rirevade_exchange* outer = t_replaying;
      explicit Replaying(const rirevade_exchange* e) { t_replaying = e; }
      ~Replaying() { t_replaying = outer; }
    } replaying(ex);
    t_keyboardDue = Clock::now() + kKeyboardInterval;
    replay(jg);
  });
}

}  // namespace

rirevade_status rirevade_s_ent_all(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                   int32_t a6, int32_t a7, int32_t a8) {
  return Replay(ex, [&](TJGdata& jg) { jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8); });
}

rirevade_status rirevade_s_ent_allp(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                    int32_t a6, int32_t a7, int32_t a8) {
  return Replay(ex, [&](TJGdata& jg) { jg.S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8); });
}

rirevade_status rirevade_set_escape_probe(rirevade_exchange* ex, rirevade_escape_probe probe, void* context) {
  return Change(ex, [&](TJGdata&) {
    ex->probe = probe;
    ex->probeContext = probe != nullptr ? context : nullptr;
  });
}
