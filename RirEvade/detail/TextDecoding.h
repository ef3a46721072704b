// Decoding the bytes of the exchange file into UTF-16 text, a piece at a time.
#ifndef RIREVADE_DETAIL_TEXTDECODING_H
#define RIREVADE_DETAIL_TEXTDECODING_H

#include <cstddef>
#include <string>
#include <string_view>

#include "MyFunc/MyFunc.h"

namespace RirEvade::detail {

using MyFunc::TextEncoding;

// Hands out the text of a file's bytes (byte-order mark removed) as pieces of
// UTF-16 that end after a line feed, so that no line spans two pieces. A NUL
// ends the text. UTF-8 and ANSI bytes are decoded about chunkBytes at a time
// into one reused buffer (a line longer than that makes its piece longer),
// cut after an LF byte: 0x0A is never part of a multibyte character in UTF-8
// or in any ANSI code page. UTF-16 is decoded whole.
//
//   TextPieces pieces(body, encoding);
//   while (pieces.Next()) Use(pieces.data(), pieces.size());
class TextPieces {
 public:
  static constexpr std::size_t kDefaultChunkBytes = std::size_t{1} << 20;

  TextPieces(std::string_view body, TextEncoding encoding,
             std::size_t chunkBytes = kDefaultChunkBytes);

  // Decodes the next piece; false when the text is exhausted.
  bool Next();
  // The piece last decoded; the caller may change its units in place.
  char16_t* data() { return &buffer_[0]; }
  std::size_t size() const { return size_; }

 private:
  std::string_view rest_;
  TextEncoding encoding_;
  std::size_t chunkBytes_;
  std::u16string buffer_;
  std::size_t size_ = 0;
};

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEXTDECODING_H
