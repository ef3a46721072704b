// Which U+FFFD of a decoded line stand for bytes that could not be decoded.
// CR and LF bytes decode to themselves and to nothing else in UTF-8 and in
// the ANSI code pages, so the lines of the bytes are the lines of the text.
#include <algorithm>
#include <cstring>

#include "audit/Audit.h"

namespace RirEvade::detail {
namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

}  // namespace

DecodeCheck::DecodeCheck(std::string_view body, MyFunc::TextEncoding encoding) noexcept
    : body_(body), encoding_(encoding) {
  using MyFunc::TextEncoding;
  if (encoding_ == TextEncoding::Utf8) {
    // As the decoding: a NUL byte ends the text.
    body_ = body_.substr(0, body_.find('\0'));
    nextCr_ = Find('\r');
    nextLf_ = Find('\n');
  } else if (encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE) {
    // An odd last byte becomes U+FFFD, unless a NUL ends the text before it.
    bool nul = false;
    for (std::size_t i = 0; i + 1 < body.size() && !nul; i += 2) nul = body[i] == 0 && body[i + 1] == 0;
    oddLastByte_ = body.size() % 2 == 1 && !nul;
  }
}

std::size_t DecodeCheck::Find(char c) const noexcept {
  if (pos_ >= body_.size()) return body_.size();
  const void* at = std::memchr(body_.data() + pos_, c, body_.size() - pos_);
  return at == nullptr ? body_.size() : static_cast<std::size_t>(static_cast<const char*>(at) - body_.data());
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
  // The line's bytes, and the cursor moved behind its line break. The next
  // CR and LF are looked up once each and kept until the cursor passes them.
  if (nextCr_ < pos_) nextCr_ = Find('\r');
  if (nextLf_ < pos_) nextLf_ = Find('\n');
  const std::size_t stopAt = std::min(nextCr_, nextLf_);
  const std::string_view bytes = body_.substr(pos_, stopAt - pos_);
  pos_ = stopAt;
  if (pos_ < body_.size() && body_[pos_] == '\r') ++pos_;
  if (pos_ < body_.size() && body_[pos_] == '\n') ++pos_;
  if (replaced == 0) return 0;
  std::size_t written = 0;
  for (std::size_t at = bytes.find(kReplacementUtf8); at != std::string_view::npos;
       at = bytes.find(kReplacementUtf8, at + kReplacementUtf8.size())) {
    ++written;
  }
  return replaced > written ? replaced - written : 0;
}

}  // namespace RirEvade::detail
