// Forming the lines of the exchange file from the output queue.
#include "write/Writer.h"

#include <algorithm>
#include <cstddef>

#include "detail/Utf.h"
#include "platform/Platform.h"
#include "model/Vocabulary.h"

namespace RirEvade::detail {
namespace {

constexpr bool IsSeparator(char16_t c) noexcept { return c == u' ' || c == u'\t'; }

}  // namespace

bool IsTextHeader(std::u16string_view line) noexcept {
  const std::size_t n = line.size();
  if (n < 2 || line[n - 1] != u'"' || line[n - 2] != u' ') return false;
  std::size_t begin = 0;
  while (begin < n && IsSeparator(line[begin])) ++begin;
  std::size_t end = begin;
  while (end < n && !IsSeparator(line[end])) ++end;
  const std::u16string_view key = line.substr(begin, end - begin);
  return TextKeyCode(key) >= 0;
}

std::u16string ComposeFileText(const std::vector<std::u16string>& lines, std::int32_t count) {
  const std::size_t n = count > 0 ? std::min(static_cast<std::size_t>(count), lines.size()) : 0;
  if (n == 0) return u"hq\r\n";

  std::size_t total = 0;
  for (std::size_t i = 0; i < n; ++i) total += lines[i].size() + 2;
  std::u16string text;
  text.reserve(total);
  for (std::size_t i = 0; i < n; ++i) {
    text += lines[i];
    // The walk goes on behind the text, which is not examined itself.
    if (i + 1 < n && IsTextHeader(lines[i])) text += lines[++i];
    text += u"\r\n";
  }
  return text;
}

bool EncodeFileText(const std::vector<std::u16string>& lines, std::int32_t count,
                    MyFunc::TextEncoding encoding, const FileTextSink& sink) {
  const std::size_t n = count > 0 ? std::min(static_cast<std::size_t>(count), lines.size()) : 0;
  if (n == 0) return sink(MyFunc::EncodeText(u"hq\r\n", encoding));

  // Every slice ends with CR LF, so no slice ends inside a surrogate pair.
  constexpr std::size_t kSlice = std::size_t{1} << 16;
  const bool utf8 = encoding != MyFunc::TextEncoding::Ansi;
  std::string bytes;
  bytes.reserve(3 * kSlice);  // a slice of lines of usual length in UTF-8
  if (utf8) bytes = "\xEF\xBB\xBF";
  std::u16string slice;
  slice.reserve(kSlice);
  auto flush = [&]() {
    if (utf8) {
      MyFunc::detail::AppendUtf16AsUtf8(slice, bytes);
    } else {
      MyFunc::platform::AppendUtf16AsAnsi(slice, bytes);
    }
    slice.clear();
    const bool taken = sink(bytes);
    bytes.clear();
    return taken;
  };
  for (std::size_t i = 0; i < n; ++i) {
    slice += lines[i];
    // The walk goes on behind the text, which is not examined itself.
    if (i + 1 < n && IsTextHeader(lines[i])) slice += lines[++i];
    slice += u"\r\n";
    if (slice.size() >= kSlice && !flush()) return false;
  }
  return flush();
}

std::string EncodeFileText(const std::vector<std::u16string>& lines, std::int32_t count,
                           MyFunc::TextEncoding encoding) {
  std::string all;
  EncodeFileText(lines, count, encoding, [&all](std::string_view piece) {
    all += piece;
    return true;
  });
  return all;
}

}  // namespace RirEvade::detail
