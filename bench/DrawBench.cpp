// Drawing speed: DrawSvg over the 1,000,000 entities of the generated file
// that the reading benchmark loads (OpenTempFile/Utf8), so that the rows
// compare drawing with loading; draw_per_load divides the last drawing's time
// by that of one load of the file in the same program.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "SampleDrawing.h"
#include "MyFunc/MyFunc.h"
#include "RirEvade/Draw.h"
#include "RirEvade/RirEvade.h"

namespace {

struct Loaded {
  std::unique_ptr<RirEvade::TJGdata> g;
  double loadSeconds = 0;  // one load of the file, for the ratio
};

const Loaded& LoadedFile() {
  static const Loaded loaded = [] {
    const bench::ExchangeFile file =
        bench::GenerateExchangeFile({1000000, bench::FileEncoding::Utf8WithMark, 1});
    const auto path = std::filesystem::temp_directory_path() / "rirevade-draw-bench.txt";
    MyFunc::WriteWholeFile(path.u16string(), file.bytes);
    Loaded l;
    l.g = std::make_unique<RirEvade::TJGdata>();
    const auto start = std::chrono::steady_clock::now();
    l.g->OpenTempFile(path.u16string());
    l.loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::filesystem::remove(path);
    return l;
  }();
  return loaded;
}

// Into a string (ToFile false) or through a stream into a file, as jgdraw
// draws.
template <bool ToFile>
void BM_DrawSvg(benchmark::State& state) {
  const Loaded& loaded = LoadedFile();
  const auto path = std::filesystem::temp_directory_path() / "rirevade-draw-bench.svg";
  std::size_t bytes = 0, findings = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    RirEvade::Drawing d;
    if (ToFile) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      d = RirEvade::DrawSvg(*loaded.g, out);
      bytes = static_cast<std::size_t>(out.tellp());
    } else {
      d = RirEvade::DrawSvg(*loaded.g);
      bytes = d.svg.size();
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    findings = d.findings.size();
    benchmark::DoNotOptimize(d.svg.data());
    // The document is released outside the timing.
    state.PauseTiming();
    d = {};
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
  state.counters["entities"] = loaded.g->EntN;
  state.counters["findings"] = static_cast<double>(findings);
  state.counters["svg_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["entities/s"] = benchmark::Counter(static_cast<double>(loaded.g->EntN),
                                                    benchmark::Counter::kIsIterationInvariantRate);
  state.counters["draw_per_load"] = seconds / loaded.loadSeconds;
}

}  // namespace

BENCHMARK_TEMPLATE(BM_DrawSvg, false)
    ->Name("DrawSvg/1M_read_entities/string")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_DrawSvg, true)
    ->Name("DrawSvg/1M_read_entities/file")->Unit(benchmark::kMillisecond)->UseRealTime();
