// Times of the ANSI code page in a plain program that runs natively and under
// Wine alike (Google Benchmark is not at hand in the cross build): loading
// 1 MB files whose bytes the code page rejects, wholly or in part, beside
// clean Windows-31J files of the same size, and writing 100,000 characters
// the code page lacks beside 100,000 that it has.
//
//   rirevade_codepage_times [RUNS]
//
// Each row runs RUNS times (default 5) and shows the fastest and the median
// run in milliseconds, of the wall clock and of the processor time that the
// process used (the fairer figure on a machine that other work shares; Wine
// counts it in steps of 10 ms).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <time.h>
#endif

#include "CodePageInputs.h"
#include "RirEvade/RirEvade.h"

namespace {

namespace fs = std::filesystem;

fs::path ScratchPath(const char* name) {
  return fs::temp_directory_path() / (std::string("rirevade-cp-") + name);
}

fs::path WriteScratch(const char* name, const std::string& bytes) {
  const fs::path path = ScratchPath(name);
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

// Processor time of the process, user and system, in milliseconds.
double ProcessorMs() {
#ifdef _WIN32
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  auto ticks = [](const FILETIME& t) {
    return static_cast<double>(static_cast<unsigned long long>(t.dwHighDateTime) << 32 |
                               t.dwLowDateTime);
  };
  return (ticks(kernel) + ticks(user)) / 1e4;
#else
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
#endif
}

void Row(const char* name, int runs, const std::function<bool()>& run) {
  std::vector<double> wall, processor;
  for (int k = 0; k < runs; ++k) {
    const auto start = std::chrono::steady_clock::now();
    const double startMs = ProcessorMs();
    if (!run()) {
      std::fprintf(stderr, "%s: failed\n", name);
      std::exit(1);
    }
    processor.push_back(ProcessorMs() - startMs);
    wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(wall.begin(), wall.end());
  std::sort(processor.begin(), processor.end());
  std::printf("%-44s %9.2f %9.2f %9.2f %9.2f\n", name, wall.front(), wall[runs / 2],
              processor.front(), processor[runs / 2]);
  std::fflush(stdout);
}

void LoadRow(const char* name, int runs, const fs::path& file) {
  const std::u16string path = file.u16string();
  Row(name, runs, [&] { return std::make_unique<RirEvade::TJGdata>()->OpenTempFile(path); });
}

void SaveRow(const char* name, int runs, char16_t c, const fs::path& file) {
  const std::u16string path = file.u16string();
  const auto g = bench::QueueOfCharacters(c);
  Row(name, runs, [&] { return g->SaveTempFile(path); });
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const fs::path clean = WriteScratch("sjis.txt", bench::CleanAnsiFile());
  const fs::path rejected = WriteScratch("ff.txt", bench::RejectedBytesFile());
  const fs::path texts = WriteScratch("texts.txt", bench::JapaneseTextsAnsiFile());
  const fs::path utf8 = WriteScratch("utf8.txt", bench::JapaneseTextsUtf8File());
  const fs::path out = ScratchPath("out.txt");

  std::printf("%-44s %9s %9s %9s %9s\n", "milliseconds", "wall min", "median", "cpu min", "median");
  LoadRow("load 1 MB Windows-31J exchange file", runs, clean);
  LoadRow("load 1 MB of byte 0xFF", runs, rejected);
  LoadRow("load 1 MB text records, Windows-31J", runs, texts);
  LoadRow("load 1 MB text records, UTF-8 without mark", runs, utf8);
  SaveRow("write 100,000 'あ' in the ANSI code page", runs, u'あ', out);
  SaveRow("write 100,000 'é' in the ANSI code page", runs, u'é', out);

  for (const fs::path& path : {clean, rejected, texts, utf8, out}) fs::remove(path);
  return 0;
}
