// Inputs for the figures of the ANSI code page: 1 MB files whose bytes the
// code page rejects, wholly or in part, beside a clean file of the same size,
// and texts of characters that the code page lacks or has.
#ifndef RIREVADE_BENCH_CODEPAGEINPUTS_H
#define RIREVADE_BENCH_CODEPAGEINPUTS_H

#include <cstddef>
#include <memory>
#include <string>

#include "RirEvade/RirEvade.h"

namespace bench {

constexpr std::size_t kCodePageFileBytes = 1000000;

// A generated Windows-31J exchange file cut back to whole lines.
std::string CleanAnsiFile();

// Nothing but byte 0xFF, which starts no character of Windows-31J.
std::string RejectedBytesFile();

// Text records with Japanese texts, in Windows-31J.
std::string JapaneseTextsAnsiFile();

// The same records in UTF-8 without a byte-order mark, read as Windows-31J:
// about one byte in ten of their texts is rejected.
std::string JapaneseTextsUtf8File();

// An exchange object whose queue holds 1,000 comment lines of 100 times c,
// written in the ANSI code page.
std::unique_ptr<RirEvade::TJGdata> QueueOfCharacters(char16_t c);

}  // namespace bench

#endif  // RIREVADE_BENCH_CODEPAGEINPUTS_H
