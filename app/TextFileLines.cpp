// Text files as lists of lines, decoded by their byte-order mark.
#include "app/TextFileLines.h"

#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"

namespace k739 {
namespace {

bool StartsWith(std::string_view bytes, std::string_view prefix) {
  // substr clamps to the length, so bytes shorter than the prefix just compare unequal.
  return bytes.substr(0, prefix.size()) == prefix;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2 + 1);
  std::size_t i = 0;
  // Each pair of bytes makes one unit in the given order, so "41 00" gives A when little-endian;
  // surrogate pairs pass through as their two units.
  for (; i + 1 < bytes.size(); i += 2) {
    const auto b0 = static_cast<unsigned char>(bytes[i]);
    const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (b0 << 8) | b1 : (b1 << 8) | b0));
  }
  if (i < bytes.size()) text.push_back(u'\uFFFD');
  return text;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes) {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) return MyFunc::detail::Utf8ToUtf16(bytes.substr(3));
  if (StartsWith(bytes, "\xFF\xFE")) return DecodeUtf16(bytes.substr(2), false);
  if (StartsWith(bytes, "\xFE\xFF")) return DecodeUtf16(bytes.substr(2), true);
  // Without a byte-order mark, the bytes are read in the ANSI code page.
  std::u16string text;
  MyFunc::platform::AppendAnsiAsUtf16(bytes, text);
  return text;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') {
      ++i;
      continue;
    }
    lines.emplace_back(text.substr(start, i - start));
    // A CR directly followed by LF counts as one break, so "a\r\r\nb" gives "a", "" and "b".
    i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
    start = i;
  }
  // Only text after the last break opens a line, which keeps a trailing break from adding an empty
  // one.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool ReadTextFileLines(const std::u16string& path, std::vector<std::u16string>& lines) {
  std::string bytes;
  if (!MyFunc::platform::ReadWholeFile(path, bytes)) return false;
  lines = SplitLines(DecodeText(bytes));
  return true;
}

}  // namespace k739
