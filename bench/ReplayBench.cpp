// Replay speed: S_EntAll and S_EntAllp over the 1,000,000 entities read from
// a generated exchange file with about 100,000 curve groups.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "MyFunc/MyFunc.h"
#include "SampleDrawing.h"
#include "RirEvade/RirEvade.h"

namespace {

// Read once and shared by both benchmarks; the replay only reads the entities.
RirEvade::TJGdata& Drawing(std::int64_t& groups) {
  static std::int64_t curveGroups = 0;
  static std::unique_ptr<RirEvade::TJGdata> g = [] {
    bench::ExchangeFileOptions options;
    options.extraCurveGroupPercent = 7;
    const bench::ExchangeFile file = bench::GenerateExchangeFile(options);
    curveGroups = file.curveGroups;
    const auto path = std::filesystem::temp_directory_path() / "rirevade-replay-bench.txt";
    MyFunc::WriteWholeFile(path.u16string(), file.bytes);
    auto d = std::make_unique<RirEvade::TJGdata>();
    d->OpenTempFile(path.u16string());
    std::filesystem::remove(path);
    return d;
  }();
  groups = curveGroups;
  return *g;
}

template <bool Grouped>
void BM_Replay(benchmark::State& state) {
  std::int64_t groups = 0;
  RirEvade::TJGdata& d = Drawing(groups);
  for (auto _ : state) {
    d.S_Init();
    if (Grouped) {
      d.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    } else {
      d.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    }
    state.counters["lines_queued"] = d.t_MemN;
    // The queue is emptied outside the timing.
    state.PauseTiming();
    d.StopRirEvade();
    state.ResumeTiming();
  }
  state.counters["entities"] = d.EntN;
  state.counters["curve_groups"] = static_cast<double>(groups);
  state.counters["entities/s"] =
      benchmark::Counter(static_cast<double>(d.EntN), benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_TEMPLATE(BM_Replay, false)->Name("S_EntAll/1M_read_entities")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Replay, true)
    ->Name("S_EntAllp/1M_read_entities_100k_groups")
    ->Unit(benchmark::kMillisecond);

}  // namespace
