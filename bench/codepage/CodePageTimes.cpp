// Times of the ANSI code page in a plain program that runs natively and under
// Wine alike (Google Benchmark is not at hand in the cross build): loading
// 1 MB files whose bytes the code page rejects beside a clean Windows-31J
// file of the same size, and writing 100,000 characters the code page lacks
// beside 100,000 that it has.
//
//   rirevade_codepage_times [RUNS]
//
// Each row runs RUNS times (default 5) and shows the fastest and the median
// run in milliseconds.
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

void Row(const char* name, int runs, const std::function<bool()>& run) {
  std::vector<double> ms;
  for (int k = 0; k < runs; ++k) {
    const auto start = std::chrono::steady_clock::now();
    if (!run()) {
      std::fprintf(stderr, "%s: failed\n", name);
      std::exit(1);
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-44s %10.2f %10.2f\n", name, ms.front(), ms[ms.size() / 2]);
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
  const fs::path utf8 = WriteScratch("utf8.txt", bench::Utf8WithoutMarkFile());
  const fs::path out = ScratchPath("out.txt");

  std::printf("%-44s %10s %10s\n", "", "min ms", "median ms");
  LoadRow("load 1 MB Windows-31J exchange file", runs, clean);
  LoadRow("load 1 MB of byte 0xFF", runs, rejected);
  LoadRow("load 1 MB UTF-8 Japanese texts without mark", runs, utf8);
  SaveRow("write 100,000 'あ' in the ANSI code page", runs, u'あ', out);
  SaveRow("write 100,000 'é' in the ANSI code page", runs, u'é', out);

  for (const fs::path& path : {clean, rejected, utf8, out}) fs::remove(path);
  return 0;
}
