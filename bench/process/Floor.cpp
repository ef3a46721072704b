// The least a loader of an exchange file can cost: read the file in one go,
// find its line ends, and fill 1.5 times the file's size of new memory in
// ordinary pages (what a reader's arrays take). Prints its own time.
//
//   rirevade_floor [--peak] FILE
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "PeakMemory.h"

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  bool peak = false;
  const char* path = nullptr;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--peak") == 0) {
      peak = true;
    } else {
      path = argv[k];
    }
  }
  if (!path) {
    std::fprintf(stderr, "usage: rirevade_floor [--peak] FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(path, "rb");
  if (!f) {
    std::fprintf(stderr, "rirevade_floor: cannot open %s\n", path);
    return 1;
  }
  std::fseek(f, 0, SEEK_END);
  const long length = std::ftell(f);
  std::fseek(f, 0, SEEK_SET);
  const auto size = static_cast<std::size_t>(length < 0 ? 0 : length);
  std::unique_ptr<char[]> bytes(new char[size + 1]);
  const std::size_t got = std::fread(bytes.get(), 1, size, f);
  std::fclose(f);

  std::size_t lines = 0;
  for (const char* p = bytes.get(); p < bytes.get() + got; ++p) {
    p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(bytes.get() + got - p)));
    if (!p) break;
    ++lines;
  }

  const std::size_t fill = got + got / 2;
  std::unique_ptr<char[]> memory(new char[fill + 1]);
  std::memset(memory.get(), 1, fill);
  // Keeps the fill from being left out as a store nobody reads.
  volatile char sink = memory[fill / 2];
  (void)sink;

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%zu bytes, %zu lines, %.1f ms\n", got, lines, seconds * 1e3);
  if (peak) std::printf("peak_bytes %lld\n", static_cast<long long>(bench::PeakResidentBytes()));
  return 0;
}
