// The piecewise decoding of the exchange file.
#include "read/Reader.h"

#include <algorithm>

#include "detail/UnitSearch.h"
#include "detail/Utf.h"
#include "platform/Platform.h"

namespace RirEvade::detail {
namespace {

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

void AppendBytesAsText(std::string_view bytes, TextEncoding encoding, std::u16string& out) {
  if (encoding == TextEncoding::Utf8) {
    MyFunc::detail::AppendUtf8AsUtf16(bytes, out);
  } else {
    MyFunc::platform::AppendAnsiAsUtf16(bytes, out);
  }
}

TextPieces::TextPieces(std::string_view body, TextEncoding encoding, std::size_t chunkBytes)
    : encoding_(encoding), chunkBytes_(std::max<std::size_t>(chunkBytes, 1)) {
  Continue(body);
}

void TextPieces::Continue(std::string_view body, bool holdsNoNul) {
  rest_ = body;
  if (!holdsNoNul && (encoding_ == TextEncoding::Utf8 || encoding_ == TextEncoding::Ansi)) {
    // A NUL byte is a NUL character in UTF-8 and in the ANSI code pages.
    const char* const end = body.data() + body.size();
    rest_ = rest_.substr(0, static_cast<std::size_t>(MyFunc::detail::FindByte(body.data(), end, '\0') - body.data()));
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
      MyFunc::detail::AppendUtf16Bytes(rest_, encoding_ == TextEncoding::Utf16BE, buffer_);
      rest_ = std::string_view();
      size_ = std::min(buffer_.size(), buffer_.find(u'\0'));
      break;
    }
  }
  // A piece that decodes to nothing (an empty UTF-16 text) ends the text.
  return size_ != 0 || !rest_.empty();
}

}  // namespace RirEvade::detail
