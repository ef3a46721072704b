// Reading speed and peak memory of OpenTempFile on a file of 1,000,000
// entities, in UTF-8 and in Windows-31J.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "CountingAllocator.h"
#include "ExchangeFileGenerator.h"
#include "RirEvade/Finding.h"
#include "RirEvade/RirEvade.h"

namespace {

using bench::FileEncoding;

// Entity records asked of the generator; the count the reader must store is taken from the
// generated file, not from this constant.
constexpr std::int64_t kEntities = 1000000;

struct BenchFile {
  std::u16string path;
  std::int64_t bytes;
  std::int64_t records;
  std::int64_t entities;
};

// The generated file of an encoding, written once into the temporary folder.
const BenchFile& FileFor(FileEncoding encoding) {
  // Keyed by encoding, so each file is generated and written once per program and shared by every
  // benchmark of that encoding.
  static std::map<FileEncoding, BenchFile> files;
  auto found = files.find(encoding);
  if (found != files.end()) return found->second;
  bench::ExchangeFile file = bench::GenerateExchangeFile({kEntities, encoding, 1});
  const auto path = std::filesystem::temp_directory_path() /
                    (encoding == FileEncoding::Ansi ? "rirevade-bench-sjis.txt"
                                                    : "rirevade-bench-utf8.txt");
  // Binary mode writes the CR LF line ends and the byte-order mark unchanged.
  std::ofstream(path, std::ios::binary).write(file.bytes.data(),
                                              static_cast<std::streamsize>(file.bytes.size()));
  BenchFile entry{path.u16string(), static_cast<std::int64_t>(file.bytes.size()), file.records,
                  file.entities};
  // std::map keeps references to its elements valid across later inserts, so the returned
  // reference stays usable.
  return files.emplace(encoding, entry).first->second;
}

template <class T>
std::int64_t ArrayBytes(const std::vector<T>& v) {
  // The array's heap block as the counting allocator sees it; an empty vector's data() may be
  // null, which counts as 0.
  return static_cast<std::int64_t>(bench::HeapBlockBytes(v.data()));
}

std::int64_t TextBytes(const std::u16string& s) {
  // Short texts live inside the string object.
  return s.capacity() > 7 ? static_cast<std::int64_t>(bench::HeapBlockBytes(s.data())) : 0;
}

// The heap bytes of the entity arrays, the entity index and the texts they own.
std::int64_t EntityArrayBytes(const RirEvade::TJGdata& g) {
  std::int64_t n = ArrayBytes(g.EntNo) + ArrayBytes(g.EntLine) + ArrayBytes(g.EntCirc) +
                   ArrayBytes(g.EntArc) + ArrayBytes(g.EntText) + ArrayBytes(g.EntPnt) +
                   ArrayBytes(g.EntMark) + ArrayBytes(g.EntDim) + ArrayBytes(g.EntBlk) +
                   ArrayBytes(g.EntSld2) + ArrayBytes(g.EntSld3) + ArrayBytes(g.EntSld4) +
                   ArrayBytes(g.EntSldC) + ArrayBytes(g.EntSldE) + ArrayBytes(g.EntSldO) +
                   ArrayBytes(g.EntSldG);
  // Text members own their own heap blocks, added on top of the arrays that hold the string
  // objects.
  for (const auto& t : g.EntText) n += TextBytes(t.fo) + TextBytes(t.st);
  for (const auto& d : g.EntDim) n += TextBytes(d.txt.fo) + TextBytes(d.txt.st);
  for (const auto& b : g.EntBlk) n += TextBytes(b.nam);
  return n;
}

void OpenTempFile(benchmark::State& state, FileEncoding encoding) {
  const BenchFile& file = FileFor(encoding);
  for (auto _ : state) {
    auto g = std::make_unique<RirEvade::TJGdata>();
    g->OpenTempFile(file.path);
    benchmark::DoNotOptimize(g->EntN);
    // Checking the count and destroying the object are paused, so only construction and loading
    // are timed.
    state.PauseTiming();
    // A load that stores a different entity count than the generator reported fails the run.
    if (g->EntN != file.entities) state.SkipWithError("wrong entity count");
    g.reset();
    state.ResumeTiming();
  }
  // Per-iteration bytes, records and entities times the iteration count give rates over the timed
  // part.
  state.SetBytesProcessed(state.iterations() * file.bytes);
  state.counters["records/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * file.records), benchmark::Counter::kIsRate);
  state.counters["entities/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * file.entities), benchmark::Counter::kIsRate);
  state.counters["file_MB"] = static_cast<double>(file.bytes) / 1e6;
}

// The same load with a sink: what the reader's checks cost on a clean file.
void OpenTempFileChecked(benchmark::State& state, FileEncoding encoding) {
  const BenchFile& file = FileFor(encoding);
  for (auto _ : state) {
    auto g = std::make_unique<RirEvade::TJGdata>();
    RirEvade::FindingList findings;
    // With a FindingList passed, the clean generated file must produce no findings, so any finding
    // fails the run.
    g->OpenTempFile(file.path, findings);
    benchmark::DoNotOptimize(g->EntN);
    state.PauseTiming();
    if (g->EntN != file.entities || !findings.items.empty()) state.SkipWithError("wrong entity count or findings");
    g.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * file.bytes);
  state.counters["records/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * file.records), benchmark::Counter::kIsRate);
}

// Peak heap of one load, less the entity arrays it leaves behind, as a
// multiple of the file size.
void PeakMemory(benchmark::State& state, FileEncoding encoding) {
  const BenchFile& file = FileFor(encoding);
  double peak = 0, arrays = 0;
  for (auto _ : state) {
    auto g = std::make_unique<RirEvade::TJGdata>();
    // g exists before the baseline is read and the peak is reset, so only growth during this load
    // counts.
    const std::int64_t before = bench::LiveHeapBytes();
    bench::ResetPeakHeapBytes();
    g->OpenTempFile(file.path);
    peak = static_cast<double>(bench::PeakHeapBytes() - before);
    // Read while g still holds the entities, which are what the load leaves behind.
    arrays = static_cast<double>(EntityArrayBytes(*g));
  }
  const double size = static_cast<double>(file.bytes);
  state.counters["file_MB"] = size / 1e6;
  state.counters["peak_MB"] = peak / 1e6;
  state.counters["arrays_MB"] = arrays / 1e6;
  // The temporary overhead per file byte, e.g. peak 300 MB, arrays 200 MB and a 50 MB file give
  // 2.0.
  state.counters["peak_less_arrays_per_file"] = (peak - arrays) / size;
}

}  // namespace

// Wall-clock time is used, so waits on reading the file count toward each run.
BENCHMARK_CAPTURE(OpenTempFile, Utf8, FileEncoding::Utf8WithMark)
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(OpenTempFile, Windows31J, FileEncoding::Ansi)
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(OpenTempFileChecked, Utf8, FileEncoding::Utf8WithMark)
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK_CAPTURE(OpenTempFileChecked, Windows31J, FileEncoding::Ansi)
    ->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
// A single iteration, since the figure is the peak of one load.
BENCHMARK_CAPTURE(PeakMemory, Utf8, FileEncoding::Utf8WithMark)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(PeakMemory, Windows31J, FileEncoding::Ansi)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
