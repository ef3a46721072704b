// Writes a generated exchange file of mixed records (tools/common/SampleDrawing.h).
//
//   rirevade_make_exchange ENTITIES utf8|sjis OUT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "SampleDrawing.h"

int main(int argc, char** argv) {
  // There must be exactly three arguments, with the encoding spelled utf8 or sjis; anything else
  // prints the usage and returns 2.
  if (argc != 4 || (std::strcmp(argv[2], "utf8") != 0 && std::strcmp(argv[2], "sjis") != 0)) {
    std::fprintf(stderr, "usage: rirevade_make_exchange ENTITIES utf8|sjis OUT\n");
    return 2;
  }
  bench::ExchangeFileOptions options;
  // atoll yields 0 for a count that is not a number, and that value is passed on as it is.
  options.entities = std::atoll(argv[1]);
  // sjis selects the ANSI encoding, and utf8 selects UTF-8 with a mark.
  options.encoding = std::strcmp(argv[2], "sjis") == 0 ? bench::FileEncoding::Ansi
                                                       : bench::FileEncoding::Utf8WithMark;
  const bench::ExchangeFile file = bench::GenerateExchangeFile(options);
  std::ofstream out(argv[3], std::ios::binary);
  out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
  out.close();
  // Checking the stream after close covers both the write and the final flush; either failure
  // returns 1.
  if (!out) {
    std::fprintf(stderr, "rirevade_make_exchange: cannot write %s\n", argv[3]);
    return 1;
  }
  std::printf("%s: %zu bytes, %lld entities, %lld records\n", argv[3], file.bytes.size(),
              static_cast<long long>(file.entities), static_cast<long long>(file.records));
  return 0;
}
