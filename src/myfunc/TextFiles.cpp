// Text files: byte-order marks, decoding and encoding, lines.
#include <algorithm>
#include <cstring>

#include "MyFunc/MyFunc.h"
#include "detail/Utf.h"
#include "platform/Platform.h"

namespace MyFunc {
namespace {

// The size test comes first, so memcmp never reads past the end of bytes.
bool StartsWith(std::string_view bytes, std::string_view mark) noexcept {
  return bytes.size() >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

}  // namespace

// FF FE is tested before FE FF. Anything else, shorter input included, is Ansi with markLength 0,
// so a caller can always strip markLength bytes.
TextEncoding DetectTextEncoding(std::string_view bytes, std::size_t& markLength) noexcept {
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    markLength = 3;
    return TextEncoding::Utf8;
  }
  if (StartsWith(bytes, "\xFF\xFE")) {
    markLength = 2;
    return TextEncoding::Utf16LE;
  }
  if (StartsWith(bytes, "\xFE\xFF")) {
    markLength = 2;
    return TextEncoding::Utf16BE;
  }
  markLength = 0;
  return TextEncoding::Ansi;
}

std::u16string DecodeText(std::string_view bytes) {
  std::size_t markLength = 0;
  const TextEncoding encoding = DetectTextEncoding(bytes, markLength);
  bytes.remove_prefix(markLength);
  std::u16string text;
  switch (encoding) {
    case TextEncoding::Utf8: detail::AppendUtf8AsUtf16(bytes, text); break;
    case TextEncoding::Utf16LE: detail::AppendUtf16Bytes(bytes, false, text); break;
    case TextEncoding::Utf16BE: detail::AppendUtf16Bytes(bytes, true, text); break;
    case TextEncoding::Ansi: platform::AppendAnsiAsUtf16(bytes, text); break;
  }
  return text;
}

// The whole text is encoded into one buffer a slice at a time, so that the
// encoders' working room stays small; no slice ends inside a surrogate pair.
std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
  constexpr std::size_t kSlice = 1 << 16;
  const bool utf8 = encoding != TextEncoding::Ansi;
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 4 + 16);
  // Every encoding but Ansi takes the UTF-8 path, and its output starts with the UTF-8 mark.
  if (utf8) bytes = "\xEF\xBB\xBF";
  while (!text.empty()) {
    std::size_t n = std::min(kSlice, text.size());
    // A slice that would end on a high surrogate, with text still following, is cut one unit short
    // so the pair stays whole: a high surrogate at index 65535 makes the slice 65535 units, and
    // the pair starts the next one.
    if (n < text.size() && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
    if (utf8) {
      detail::AppendUtf16AsUtf8(text.substr(0, n), bytes);
    } else {
      platform::AppendUtf16AsAnsi(text.substr(0, n), bytes);
    }
    text.remove_prefix(n);
  }
  return bytes;
}

// CR, LF and CRLF each end a line and are dropped. Back-to-back breaks give empty lines, a final
// break adds no empty line, and empty text gives no lines: a, CR LF, LF, b, CR splits into "a", ""
// and "b".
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
    i += (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2u : 1u;
    start = i;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

// A failed read returns false and leaves text and *encoding untouched. The mark is detected here
// only to report it, because DecodeText detects and strips it again.
bool ReadTextFile(const std::u16string& path, std::u16string& text, TextEncoding* encoding) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return false;
  std::size_t markLength = 0;
  if (encoding != nullptr) *encoding = DetectTextEncoding(bytes, markLength);
  text = DecodeText(bytes);
  return true;
}

}  // namespace MyFunc
