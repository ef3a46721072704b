// The writing side: composing command lines, cleaning the texts they carry,
// and forming the file's text from the output queue.
#ifndef RIREVADE_DETAIL_WRITER_H
#define RIREVADE_DETAIL_WRITER_H

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "MyFunc/MyFunc.h"
#include "detail/FunctionRef.h"
#include "detail/NumberFormat.h"

namespace RirEvade::detail {

// ---- command lines ----

// Gathers the characters of one command line in a fixed buffer, with the
// number texts of IToStr and FToStr, and hands the line over as a
// std::u16string in a single allocation. No temporary strings are made.
//
//   CommandLine("ci").Reals({x, y, r}).Take()   ->  u"ci 0 0 5"
//   CommandLine("lg").Hex(10).Take()             ->  u"lgA"
class CommandLine {
 public:
  // Room for a key and at most twelve values with their blanks.
  static constexpr std::size_t kCapacity = 16 + 12 * (1 + MyFunc::detail::kNumberBufferSize);

  explicit CommandLine(std::string_view key) noexcept { Text(key); }
  // A key of the file's vocabulary (ASCII).
  explicit CommandLine(std::u16string_view key) noexcept {
    assert(key.size() <= kCapacity);
    for (char16_t c : key) buf_[size_++] = static_cast<char>(c);
  }

  // Appends ASCII text as it is.
  CommandLine& Text(std::string_view s) noexcept {
    assert(size_ + s.size() <= kCapacity);
    for (char c : s) buf_[size_++] = c;
    return *this;
  }

  // Appends FToStr(v).
  CommandLine& Real(double v) noexcept {
    assert(size_ + MyFunc::detail::kNumberBufferSize <= kCapacity);
    size_ += MyFunc::detail::FormatReal(v, buf_ + size_);
    return *this;
  }

  // Appends a blank and FToStr(v) for each value.
  CommandLine& Reals(std::initializer_list<double> values) noexcept {
    for (double v : values) {
      assert(size_ < kCapacity);
      buf_[size_++] = ' ';
      Real(v);
    }
    return *this;
  }

  // Appends IToStr(v).
  CommandLine& Int(std::int32_t v) noexcept {
    assert(size_ + MyFunc::detail::kNumberBufferSize <= kCapacity);
    size_ += MyFunc::detail::FormatInt(v, buf_ + size_);
    return *this;
  }

  // Appends v in upper-case hexadecimal with as few digits as possible; a
  // negative value gives the eight digits of its 32-bit pattern.
  CommandLine& Hex(std::int32_t v) noexcept {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    auto pattern = static_cast<std::uint32_t>(v);
    char digits[8];
    std::size_t n = 0;
    do {
      digits[n++] = kDigits[pattern & 0xFu];
      pattern >>= 4;
    } while (pattern != 0);
    assert(size_ + n <= kCapacity);
    while (n > 0) buf_[size_++] = digits[--n];
    return *this;
  }

  // The line as UTF-16.
  std::u16string Take() const { return std::u16string(buf_, buf_ + size_); }

 private:
  char buf_[kCapacity];
  std::size_t size_ = 0;
};

// ---- texts inside a command ----

// True for CR, LF and NUL: a CR or LF would end the command's line early and
// a NUL the whole file, so that the rest of the text reached the host as
// commands of its own.
constexpr bool EndsLine(char16_t c) noexcept { return c == u'\r' || c == u'\n' || c == u'\0'; }

// Appends s to out without its CR, LF and NUL characters.
inline void AppendWithoutLineBreaks(std::u16string& out, std::u16string_view s) {
  out.reserve(out.size() + s.size());
  for (char16_t c : s) {
    if (!EndsLine(c)) out.push_back(c);
  }
}

// s without its CR, LF and NUL characters.
inline std::u16string WithoutLineBreaks(std::u16string_view s) {
  std::u16string out;
  AppendWithoutLineBreaks(out, s);
  return out;
}

// ---- the file's text ----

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

// Takes the next piece of the file's bytes; false stops the encoding.
using FileTextSink = MyFunc::detail::FunctionRef<bool(std::string_view piece)>;

// Hands the bytes of that text in the file's encoding (UTF-8 with its mark,
// or the ANSI code page), as MyFunc::EncodeText(ComposeFileText(lines, count),
// encoding) gives them, to sink in pieces of about 64 KB or more: a slice of
// whole lines is composed and encoded at a time into one reused buffer, so
// neither the whole text nor all its bytes are ever held. False when sink
// refused a piece.
bool EncodeFileText(const std::vector<std::u16string>& lines, std::int32_t count,
                    MyFunc::TextEncoding encoding, const FileTextSink& sink);

// Those bytes in one string.
std::string EncodeFileText(const std::vector<std::u16string>& lines, std::int32_t count,
                           MyFunc::TextEncoding encoding);

}  // namespace RirEvade::detail

#endif  // RIREVADE_DETAIL_WRITER_H
