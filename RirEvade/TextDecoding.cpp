// Byte-order marks and the piecewise decoding of the exchange file.
#include "RirEvade/detail/TextDecoding.h"

#include <algorithm>
#include <cstring>

#include "MyFunc/detail/Utf.h"
#include "MyFunc/platform/Platform.h"

namespace RirEvade::detail {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) noexcept {
  return bytes.size() >= mark.size() && std::memcmp(bytes.data(), mark.data(), mark.size()) == 0;
}

// The end of the piece of bytes that starts at rest: just after the last LF
// within the first chunkBytes bytes, or after the first LF behind them when
// there is none, or the end of rest.
std::size_t PieceLength(std::string_view rest, std::size_t chunkBytes) noexcept {
  if (rest.size() <= chunkBytes) return rest.size();
  std::size_t lf = rest.rfind('\n', chunkBytes - 1);
  if (lf == std::string_view::npos) lf = rest.find('\n', chunkBytes);
  return lf == std::string_view::npos ? rest.size() : lf + 1;
}

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes, std::size_t& markLength) noexcept {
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

void AppendUtf16Bytes(std::string_view bytes, bool bigEndian, std::u16string& out) {
  const std::size_t units = bytes.size() / 2;
  const std::size_t old = out.size();
  out.resize(old + units + bytes.size() % 2);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  char16_t* o = &out[0] + old;
  const int hi = bigEndian ? 0 : 1;
  for (std::size_t k = 0; k < units; ++k, p += 2) {
    o[k] = static_cast<char16_t>(p[hi] << 8 | p[1 - hi]);
  }
  if (bytes.size() % 2 != 0) o[units] = u'\uFFFD';
}

TextPieces::TextPieces(std::string_view body, TextEncoding encoding, std::size_t chunkBytes)
    : rest_(body), encoding_(encoding), chunkBytes_(std::max<std::size_t>(chunkBytes, 1)) {
  if (encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Ansi) {
    // A NUL byte is a NUL character in UTF-8 and in the ANSI code pages.
    const void* nul = std::memchr(rest_.data(), 0, rest_.size());
    if (nul != nullptr) rest_ = rest_.substr(0, static_cast<const char*>(nul) - rest_.data());
  }
}

bool TextPieces::Next() {
  size_ = 0;
  if (rest_.empty()) return false;
  switch (encoding_) {
    case TextEncoding::Utf8: {
      const std::size_t n = PieceLength(rest_, chunkBytes_);
      if (buffer_.size() < n) buffer_.resize(n);
      size_ = MyFunc::detail::DecodeUtf8(rest_.data(), n, &buffer_[0]);
      rest_.remove_prefix(n);
      break;
    }
    case TextEncoding::Ansi: {
      const std::size_t n = PieceLength(rest_, chunkBytes_);
      buffer_.clear();
      MyFunc::platform::AppendAnsiAsUtf16(rest_.substr(0, n), buffer_);
      size_ = buffer_.size();
      rest_.remove_prefix(n);
      break;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      buffer_.clear();
      AppendUtf16Bytes(rest_, encoding_ == TextEncoding::Utf16BE, buffer_);
      rest_ = std::string_view();
      size_ = std::min(buffer_.size(), buffer_.find(u'\0'));
      break;
    }
  }
  // A piece that decodes to nothing (an empty UTF-16 text) ends the text.
  return size_ != 0 || !rest_.empty();
}

}  // namespace RirEvade::detail
