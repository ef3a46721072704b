// Large exchange files of mixed records, as the host writes them, for the
// benchmarks of reading and writing.
#ifndef RIREVADE_BENCH_EXCHANGEFILEGENERATOR_H
#define RIREVADE_BENCH_EXCHANGEFILEGENERATOR_H

#include <cstdint>
#include <string>

namespace bench {

enum class FileEncoding {
  Utf8WithMark,  // UTF-8 with byte-order mark
  Ansi,          // the ANSI code page (Windows-31J), no mark
};

struct ExchangeFileOptions {
  std::int64_t entities = 1000000;  // entity records, dimension and curve lines included
  FileEncoding encoding = FileEncoding::Utf8WithMark;
  std::uint32_t seed = 1;
  // Percentage of steps that are an extra curve group of three lines, on top
  // of the groups of the usual mix (about 5 % of the entities).
  std::uint32_t extraCurveGroupPercent = 0;
};

struct ExchangeFile {
  std::string bytes;          // the file's content, CR LF line ends
  std::int64_t records = 0;   // lines
  std::int64_t entities = 0;  // entities a reader stores
  std::int64_t curveGroups = 0;
};

// A header (drawing file, scales, paper, text kinds, area, colour table,
// indicated points, layer names), then entities of every kind with attribute
// records between them: lines, curve groups, circles, arcs, texts with
// Japanese (kanji, kana, half-width katakana), points, marks, dimensions,
// blocks and all kinds of solids. The same options give the same file.
ExchangeFile GenerateExchangeFile(const ExchangeFileOptions& options);

}  // namespace bench

#endif  // RIREVADE_BENCH_EXCHANGEFILEGENERATOR_H
