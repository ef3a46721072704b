// Writing speed: queuing 1,000,000 mixed entity commands with their attribute
// commands, and SaveTempFile of that queue in UTF-8 and in Windows-31J.
//
// Figures: lines/s (queued lines per second) and bytes_per_second (bytes of
// the written UTF-8 file per second, for queuing as for writing).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "RirEvade/RirEvade.h"

namespace {

// Number of entities queued in each pass. Each entity also brings its own attribute commands, so a
// pass queues several lines per entity.
constexpr int kEntities = 1000000;

// One entity to queue, with the attributes it is drawn with.
struct Entity {
  int kind;
  std::int32_t lgrp, lay, col, ltp, wid, mjs, mbs, attr, rgb;
  double v[9];
  const char16_t* text;
};

// A fixed, realistic mix: mostly lines, texts with Japanese, every kind.
const std::vector<Entity>& Entities() {
  // The list is built once, on the first call, from the fixed seed 12345. Every run and every
  // benchmark therefore queues the same million entities.
  static const std::vector<Entity> entities = [] {
    std::mt19937 random(12345);
    auto real = [&](double lo, double hi) {
      return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    static const char16_t* const kTexts[] = {u"寸法",     u"平面図 1/100", u"ABC-123",
                                             u"部屋 ﾃｽﾄ", u"W=1800",       u"設備配管 (仮)"};
    // kind: 0 line, 1 circle, 2 arc, 3 text, 4 point, 5 mark, 6 dimension,
    // 7-9 solids of 2, 3 and 4 corners, 10-13 circular solids.
    static const int kMix[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  1,  2,  2,
                               3, 3, 3, 4, 5, 6, 7, 8, 9, 9, 10, 11, 12, 13};
    std::vector<Entity> out(kEntities);
    // current carries the attributes from one entity to the next and changes each one only by a
    // small chance. So most entities share their predecessor's attributes. col, ltp and mjs start
    // at 1; the others start at 0.
    Entity current{};
    current.col = 1, current.ltp = 1, current.mjs = 1;
    for (Entity& e : out) {
      if (chance(0.05)) current.lgrp = pick(16), current.lay = pick(16);
      if (chance(0.2)) current.col = 1 + pick(9);
      if (chance(0.1)) current.ltp = 1 + pick(9);
      if (chance(0.1)) current.wid = pick(3);
      if (chance(0.1)) current.mjs = pick(11);
      if (chance(0.05)) current.mbs = pick(9);
      if (chance(0.1)) current.rgb = pick(1 << 24);
      e = current;
      // attr is drawn fresh for each entity rather than carried. About 98% of entities get 0; the
      // rest get one of 1, 2, 4, 8 or 16.
      e.attr = chance(0.02) ? 1 << pick(5) : 0;
      // kMix has 28 entries, ten of them 0, so about 10 in 28 entities are lines.
      e.kind = kMix[pick(static_cast<int>(std::size(kMix)))];
      // Coordinates are rounded to three decimals, for example -1234.56789 becomes -1234.568,
      // which keeps the written numbers short.
      for (double& x : e.v) x = std::round(real(-5000, 5000) * 1000) / 1000;
      // v[2] is overwritten with a positive radius between 1 and 500, rounded to two decimals.
      // v[8] is half of it, for example 120.5 gives 60.25, and is passed as the last argument for
      // kinds 12 and 13.
      e.v[2] = std::round(real(1, 500) * 100) / 100;  // radii
      e.v[8] = e.v[2] / 2;
      e.text = kTexts[pick(static_cast<int>(std::size(kTexts)))];
    }
    return out;
  }();
  return entities;
}

void QueueAll(RirEvade::TJGdata& g) {
  for (const Entity& e : Entities()) {
    const double* v = e.v;
    g.S_LGrp(e.lgrp);
    g.S_Lay(e.lay);
    // Solids (kinds 7 and above) take an RGB colour, and points and marks take S_PCol. All other
    // kinds take colour, line type and width.
    if (e.kind >= 7) {
      g.S_SCol(e.rgb);
    } else if (e.kind == 4 || e.kind == 5) {
      g.S_PCol(e.col, 0);
    } else {
      g.S_Col(e.col, 0);
      g.S_Ltp(e.ltp, 0);
      g.S_Wid(e.wid);
    }
    // Only texts and dimensions send the text settings and font.
    if (e.kind == 3 || e.kind == 6) {
      g.S_Mjs(e.mjs, 2.5, 2.5, 0, 1, 0);
      g.S_Mbs(e.mbs);
      g.S_Font(u"ＭＳ ゴシック");
    }
    g.S_Attr(e.attr);
    switch (e.kind) {
      case 0:
        g.S_Line(v[0], v[1], v[3], v[4]);
        break;
      case 1:
        g.S_Circle(v[0], v[1], v[2]);
        break;
      case 2:
        g.S_Arc(v[0], v[1], v[2], 0, 135.5, 1, 0);
        break;
      case 3:
        g.S_Text(e.mbs, v[0], v[1], 1, 0, e.text);
        break;
      case 4:
        g.S_Ten(v[0], v[1]);
        break;
      case 5:
        g.S_Mark(v[0], v[1], 1, 45, 3);
        break;
      case 6:
        g.S_Dim(v[0], v[1], v[3], v[4], v[0], v[1] + 5, 1, 0, u"");
        break;
      case 7:
        g.S_Solid2(v[0], v[1], v[3], v[4]);
        break;
      case 8:
        g.S_Solid3(v[0], v[1], v[3], v[4], v[5], v[6]);
        break;
      case 9:
        g.S_Solid4(v[0], v[1], v[3], v[4], v[5], v[6], v[7], v[3]);
        break;
      case 10:
        g.S_SolidC(v[0], v[1], v[2], 1, 0, 0, 360, 0);
        break;
      case 11:
        g.S_SolidD(v[0], v[1], v[2], 0.5, 30, 0, 180, 100);
        break;
      case 12:
        g.S_SolidO(v[0], v[1], v[2], 1, 0, 0, 360, v[8]);
        break;
      // Reached only by kind 13, the one value left in kMix.
      default:
        g.S_SolidG(v[0], v[1], v[2], 1, 0, 0, 360, v[8]);
        break;
    }
  }
}

std::u16string BenchFile(const char* name) {
  // The folder is created once, on the first call, and reused by every file name.
  static const std::filesystem::path folder = [] {
    auto p = std::filesystem::temp_directory_path() / "rirevade-writebench";
    std::filesystem::create_directories(p);
    return p;
  }();
  return (folder / name).u16string();
}

// The size of the UTF-8 file of the full queue.
std::int64_t Utf8FileSize(RirEvade::TJGdata& g) {
  // MojiCode is saved and restored so that measuring the size does not change the encoding the
  // caller set. true writes UTF-8.
  const bool moji = g.MojiCode;
  g.MojiCode = true;
  const std::u16string fn = BenchFile("size.txt");
  g.SaveTempFile(fn);
  g.MojiCode = moji;
  // The size is read before the scratch file is removed.
  const auto size = static_cast<std::int64_t>(std::filesystem::file_size(fn));
  std::filesystem::remove(fn);
  return size;
}

void SetFigures(benchmark::State& state, std::int64_t lines, std::int64_t bytes) {
  // kIsRate divides by the elapsed time, so lines times iterations becomes lines per second.
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines) * state.iterations(),
                                                 benchmark::Counter::kIsRate);
  state.counters["lines"] = static_cast<double>(lines);
  // The bytes of one file times the iterations gives bytes_per_second.
  state.SetBytesProcessed(bytes * state.iterations());
}

void BM_QueueMixedEntities(benchmark::State& state) {
  // The entity list is built here, before the loop, so its generation is not timed.
  Entities();
  RirEvade::TJGdata g;
  for (auto _ : state) {
    // Resetting the queue is left out of the timing, so only QueueAll is measured. WidF is set
    // again after each S_Init.
    state.PauseTiming();
    g.StopRirEvade();
    g.S_Init();
    g.WidF = true;
    state.ResumeTiming();
    QueueAll(g);
  }
  // After the loop, g holds the last pass's queue. Its t_MemN is reported as lines and its UTF-8
  // file size as bytes.
  SetFigures(state, g.t_MemN, Utf8FileSize(g));
}

// The full queue, built once for the writing benchmarks.
RirEvade::TJGdata& FullQueue() {
  // The queue is allocated once and kept until exit, so both writing benchmarks share it and
  // neither times its building.
  static RirEvade::TJGdata* g = [] {
    auto* q = new RirEvade::TJGdata;
    q->WidF = true;
    QueueAll(*q);
    return q;
  }();
  return *g;
}

void BM_SaveTempFile(benchmark::State& state, bool utf8) {
  RirEvade::TJGdata& g = FullQueue();
  // MojiCode is set on the shared queue at every call, so the result does not depend on which
  // benchmark ran first.
  g.MojiCode = utf8;
  const std::u16string fn = BenchFile(utf8 ? "utf8.txt" : "sjis.txt");
  for (auto _ : state) {
    if (!g.SaveTempFile(fn)) state.SkipWithError("SaveTempFile failed");
  }
  // The figures use the size of the file from the last iteration.
  const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(fn));
  SetFigures(state, g.t_MemN, bytes);
  state.counters["file MB"] = static_cast<double>(bytes) / 1e6;
  std::filesystem::remove(fn);
}

void BM_SaveTempFileUtf8(benchmark::State& state) { BM_SaveTempFile(state, true); }
void BM_SaveTempFileWindows31J(benchmark::State& state) { BM_SaveTempFile(state, false); }

}  // namespace

// UseRealTime reports wall-clock time, which includes time spent waiting on the file system.
BENCHMARK(BM_QueueMixedEntities)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveTempFileUtf8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveTempFileWindows31J)->Unit(benchmark::kMillisecond)->UseRealTime();
