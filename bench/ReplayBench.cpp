// Replay speed: S_EntAll and S_EntAllp over 1,000,000 stored entities of
// mixed kinds, half of them lines in 100,000 curve groups.
#include <benchmark/benchmark.h>

#include <memory>

#include "RirEvade/RirEvade.h"

namespace {

constexpr int kEntities = 1000000;
constexpr int kGroups = 100000;

// Built once: 500,000 grouped lines (5 per group, the groups' lines
// interleaved with other entities) and 500,000 other entities.
const RirEvade::TJGdata& Drawing() {
  static std::unique_ptr<RirEvade::TJGdata> g = [] {
    auto d = std::make_unique<RirEvade::TJGdata>();
    d->WidF = true;
    d->Mojisyu[2] = {3.5, 3.5, 0, 3};
    int group = 0;
    for (int i = 0; d->EntN < kEntities; ++i) {
      double x = i * 0.25, y = i * 0.5;
      d->A_LGrp(i % 16);
      d->A_Col(1 + i % 9, 0);
      if (i % 2 == 0) {
        d->A_Line(x, y, x + 10, y + 5);
        d->EntLine[static_cast<std::size_t>(d->EntLineN - 1)].CrvNo = 1 + group++ % kGroups;
        continue;
      }
      switch (i % 10) {
        case 1: d->A_Circle(x, y, 5 + i % 7); break;
        case 3: d->A_Arc(x, y, 5, 0, 90, 1, 0); break;
        case 5: d->A_Mjs(2, 0, 0, 0, 1, 0); d->A_Text(0, x, y, 1, 0, u"寸法 A-1"); break;
        case 7: d->A_Solid4(x, y, x + 1, y, x + 1, y + 1, x, y + 1); break;
        default: d->A_Line(x, y, x - 3, y + 4); break;  // a line outside any group
      }
    }
    return d;
  }();
  return *g;
}

template <bool Grouped>
void BM_Replay(benchmark::State& state) {
  // The replay only reads the entities; the queue it fills is emptied
  // between runs, outside the timing.
  auto& d = const_cast<RirEvade::TJGdata&>(Drawing());
  for (auto _ : state) {
    d.S_Init();
    if (Grouped) {
      d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    } else {
      d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    }
    state.counters["lines_queued"] = d.t_MemN;
    state.PauseTiming();
    d.StopRirEvade();
    state.ResumeTiming();
  }
  state.counters["entities/s"] =
      benchmark::Counter(static_cast<double>(d.EntN), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_TEMPLATE(BM_Replay, false)->Name("S_EntAll/1M_entities")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Replay, true)->Name("S_EntAllp/1M_entities_100k_groups")->Unit(benchmark::kMillisecond);

}  // namespace
