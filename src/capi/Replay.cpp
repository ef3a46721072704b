// Replaying the stored entities, and the Escape probe the replay polls.
#include <atomic>

#include "Exchange.h"
#include "MyFunc/MyFunc.h"

using namespace rirevade_capi;
using RirEvade::TJGdata;

namespace {

std::atomic<rirevade_escape_probe> g_probe{nullptr};

bool AskProbe() {
  rirevade_escape_probe probe = g_probe.load();
  return probe != nullptr && probe() != 0;
}

}  // namespace

rirevade_status rirevade_s_ent_all(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                   int32_t a6, int32_t a7, int32_t a8) {
  return Change(ex, [&](TJGdata& jg) { jg.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8); });
}

rirevade_status rirevade_s_ent_allp(rirevade_exchange* ex, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                                    int32_t a6, int32_t a7, int32_t a8) {
  return Change(ex, [&](TJGdata& jg) { jg.S_EntAllp(a1, a2, a3, a4, a5, a6, a7, a8); });
}

rirevade_escape_probe rirevade_set_escape_probe(rirevade_escape_probe probe) {
  rirevade_escape_probe before = g_probe.exchange(probe);
  MyFunc::SetEscapeProbe(probe != nullptr ? &AskProbe : nullptr);
  return before;
}
