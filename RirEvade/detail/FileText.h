// The text of the exchange file that is written for the host.
#ifndef RIREVADE_DETAIL_FILETEXT_H
#define RIREVADE_DETAIL_FILETEXT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace RirEvade::detail {

// True for the header line of a text or a dimension: its first item is one
// of the ten text keys ("ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz",
// "c2") and it ends with a blank and a double quote. The text itself follows
// as the next queued line and is written behind the quote.
bool IsTextHeader(std::u16string_view line) noexcept;

// The file's text for the first count queued lines: a text header and the
// line after it form one line of the file, every other line stands alone,
// and every line of the file ends with CR LF. No lines give the single line
// "hq".
std::u16string ComposeFileText(const std::vector<std::u16string>& lines, std::int32_t count);

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_FILETEXT_H
