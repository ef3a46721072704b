// Which U+FFFD of a decoded line stand for bytes that could not be decoded.
// CR and LF bytes decode to themselves and to nothing else in UTF-8 and in
// the ANSI code pages, so the lines of the bytes are the lines of the text.
#include <algorithm>

#include "RirEvade/detail/Audit.h"

namespace RirEvade::detail {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

}  // namespace

DecodeCheck::DecodeCheck(std::string_view body, MyFunc::TextEncoding encoding) noexcept
    : rest_(body), encoding_(encoding) {
  using MyFunc::TextEncoding;
  if (encoding_ == TextEncoding::Utf8) {
    // As the decoding: a NUL byte ends the text.
    rest_ = rest_.substr(0, rest_.find('\0'));
  } else if (encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE) {
    // An odd last byte becomes U+FFFD, unless a NUL ends the text before it.
    bool nul = false;
    for (std::size_t i = 0; i + 1 < body.size() && !nul; i += 2) nul = body[i] == 0 && body[i + 1] == 0;
    oddLastByte_ = body.size() % 2 == 1 && !nul;
  }
}

std::size_t DecodeCheck::Line(const char16_t* line, const char16_t* end) noexcept {
  std::size_t replaced = 0;
  const char16_t* stop = line;
  for (; stop < end && *stop != u'\r' && *stop != u'\n'; ++stop) replaced += *stop == u'\uFFFD';

  switch (encoding_) {
    case MyFunc::TextEncoding::Ansi:
      return replaced;
    case MyFunc::TextEncoding::Utf16LE:
    case MyFunc::TextEncoding::Utf16BE:
      return oddLastByte_ && stop == end ? 1 : 0;
    case MyFunc::TextEncoding::Utf8:
      break;
  }
  // The line's bytes, and the cursor moved behind its line break.
  const std::size_t length = std::min(rest_.find_first_of("\r\n"), rest_.size());
  const std::string_view bytes = rest_.substr(0, length);
  std::size_t next = length;
  if (next < rest_.size() && rest_[next] == '\r') ++next;
  if (next < rest_.size() && rest_[next] == '\n') ++next;
  rest_.remove_prefix(next);
  if (replaced == 0) return 0;
  std::size_t written = 0;
  for (std::size_t at = bytes.find(kReplacementUtf8); at != std::string_view::npos;
       at = bytes.find(kReplacementUtf8, at + kReplacementUtf8.size())) {
    ++written;
  }
  return replaced > written ? replaced - written : 0;
}

}  // namespace RirEvade::detail
