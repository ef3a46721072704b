/*
 * Builds the byte strings and the exchange object that the code-page benchmarks load and save:
 * each file generator yields whole lines of at most kCodePageFileBytes bytes, and
 * QueueOfCharacters fills a queue for writing.
 */
#include "CodePageInputs.h"

#include "SampleDrawing.h"
#include "RirEvadeTesting.h"

namespace bench {

std::string CleanAnsiFile() {
  std::string bytes = GenerateExchangeFile({20000, FileEncoding::Ansi, 1}).bytes;
  // Cuts after the last line end at or before byte kCodePageFileBytes - 1, so only whole lines
  // remain.
  bytes.resize(bytes.rfind('\n', kCodePageFileBytes - 1) + 1);
  return bytes;
}

std::string RejectedBytesFile() { return std::string(kCodePageFileBytes, '\xFF'); }

namespace {

constexpr char16_t kTextRecord[] = u"ch 100 200 1 0 \"平面図の寸法 部屋 設備配管 (仮) ｶﾀｶﾅ\"\r\n";

std::string FillWith(const std::string& line) {
  std::string bytes;
  while (bytes.size() + line.size() <= kCodePageFileBytes) bytes += line;
  return bytes;
}

}  // namespace

std::string JapaneseTextsAnsiFile() {
  std::string line;
  RirEvade::testing::AppendUtf16AsAnsi(kTextRecord, line);
  return FillWith(line);
}

std::string JapaneseTextsUtf8File() {
  std::string line;
  RirEvade::testing::AppendUtf16AsUtf8(kTextRecord, line);
  return FillWith(line);
}

std::unique_ptr<RirEvade::TJGdata> QueueOfCharacters(char16_t c) {
  auto g = std::make_unique<RirEvade::TJGdata>();
  g->MojiCode = false;
  const std::u16string line(100, c);
  for (int k = 0; k < 1000; ++k) g->S_Comment(line);
  return g;
}

}  // namespace bench
