// Decoding the bytes of the exchange file into UTF-16 text, a piece at a time.
#ifndef RIREVADE_DETAIL_TEXTDECODING_H
#define RIREVADE_DETAIL_TEXTDECODING_H

#include <cstddef>
#include <string>
#include <string_view>

namespace RirEvade::detail {

// The encodings the exchange file may be in, told by its byte-order mark.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Ansi };

// The encoding of bytes and the length of its byte-order mark. The marks are
// tried in the order UTF-8 (EF BB BF), UTF-16 LE (FF FE), UTF-16 BE (FE FF);
// without one the bytes are in the ANSI code page.
TextEncoding DetectEncoding(std::string_view bytes, std::size_t& markLength) noexcept;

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

// Appends the UTF-16 text of UTF-16 bytes in the given byte order to out. An
// odd last byte becomes U+FFFD; lone surrogates stay as they are.
void AppendUtf16Bytes(std::string_view bytes, bool bigEndian, std::u16string& out);

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_TEXTDECODING_H
