// The ANSI code page with bytes and characters it rejects: loading 1 MB of
// byte 0xFF beside a clean 1 MB Windows-31J exchange file, 1 MB of text
// records in UTF-8 without a byte-order mark beside the same records in
// Windows-31J, and writing 100,000 characters the code page lacks ('é')
// beside 100,000 that it has ('あ').
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CodePageInputs.h"
#include "RirEvade/RirEvade.h"

namespace {

std::u16string ScratchFile(const char* name, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / name;
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path.u16string();
}

void BM_LoadAnsi(benchmark::State& state, const char* name, std::string (*make)()) {
  const std::string bytes = make();
  const std::u16string path = ScratchFile(name, bytes);
  for (auto _ : state) {
    auto g = std::make_unique<RirEvade::TJGdata>();
    if (!g->OpenTempFile(path)) state.SkipWithError("OpenTempFile failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
  std::filesystem::remove(path);
}

void BM_SaveAnsi(benchmark::State& state, char16_t c) {
  const auto g = bench::QueueOfCharacters(c);
  const std::u16string path = ScratchFile("rirevade-bench-cp-out.txt", "");
  for (auto _ : state) {
    if (!g->SaveTempFile(path)) state.SkipWithError("SaveTempFile failed");
  }
  state.counters["characters/s"] = benchmark::Counter(
      100000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  std::filesystem::remove(path);
}

}  // namespace

BENCHMARK_CAPTURE(BM_LoadAnsi, Windows31J_1MB, "rirevade-bench-cp-sjis.txt", bench::CleanAnsiFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAnsi, RejectedBytes_1MB, "rirevade-bench-cp-ff.txt",
                  bench::RejectedBytesFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAnsi, JapaneseTexts_1MB, "rirevade-bench-cp-texts.txt",
                  bench::JapaneseTextsAnsiFile)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadAnsi, JapaneseTextsUtf8WithoutMark_1MB, "rirevade-bench-cp-utf8.txt",
                  bench::JapaneseTextsUtf8File)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAnsi, Has_100000, u'あ')->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveAnsi, Lacks_100000, u'é')->Unit(benchmark::kMillisecond);
