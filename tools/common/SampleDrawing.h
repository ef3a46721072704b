// Exchange files of mixed records of any size, as the host writes them: for
// the benchmarks of reading and writing, and for plug-in authors' tests
// through `jgbench drawing`.
#ifndef RIREVADE_SAMPLEDRAWING_H
#define RIREVADE_SAMPLEDRAWING_H

#include <cstdint>
#include <string>
#include <string_view>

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
  // The kinds of step drawn (StepKindBit of each); all by default.
  std::uint32_t kinds = 0xFFFFFFFFu;
};

// The bit of a kind of step: "line", "curve" (a curve group of three lines),
// "circle", "arc", "text", "point", "mark", "dimension", "block", "solid"
// (two, three and four corners), "round-solid"; 0 for another name.
std::uint32_t StepKindBit(std::string_view name);
inline bool IsStepKindName(std::string_view name) { return StepKindBit(name) != 0; }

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
// options.kinds must hold at least one kind.
ExchangeFile GenerateExchangeFile(const ExchangeFileOptions& options);

}  // namespace bench

#endif  // RIREVADE_SAMPLEDRAWING_H
