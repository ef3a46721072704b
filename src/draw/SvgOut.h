// Appending SVG text: numbers at a fixed resolution, colours, and texts as
// escaped XML character data. Output is gathered in a small buffer and
// appended to the target string a block at a time.
#ifndef RIREVADE_DRAW_SVGOUT_H
#define RIREVADE_DRAW_SVGOUT_H

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace RirEvade::draw {

// Appends the UTF-8 bytes of the code point c (below U+110000).
void AppendUtf8(std::string& out, char32_t c);

// Appends the UTF-8 form of a UTF-16 text to out, escaped so that it may
// stand as XML character data or inside a double-quoted attribute: & < > "
// and ' become references; tab, LF and CR become character references; other
// characters XML 1.0 forbids (C0 controls, U+FFFE, U+FFFF) and lone
// surrogates become U+FFFD.
void AppendXmlText(std::string& out, std::u16string_view text);

// The same for a UTF-8 text; ill-formed bytes become U+FFFD.
void AppendXmlText(std::string& out, std::string_view utf8);

class SvgOut {
 public:
  // Output appended to a string, or written to a stream.
  explicit SvgOut(std::string& out) : string_(&out), p_(buffer_) {}
  explicit SvgOut(std::ostream& out) : stream_(&out), p_(buffer_) {}
  ~SvgOut() { Flush(); }
  SvgOut(const SvgOut&) = delete;
  SvgOut& operator=(const SvgOut&) = delete;

  // Hands what is buffered on to the string or stream.
  void Flush() {
    Put(buffer_, static_cast<std::size_t>(p_ - buffer_));
    p_ = buffer_;
  }

  // Digits written after the decimal point by Num (trailing zeros dropped).
  void SetDecimals(int decimals) { decimals_ = decimals; }

  SvgOut& Raw(std::string_view s) {
    if (s.size() > Room()) {
      Flush();
      if (s.size() > kSize) {
        Put(s.data(), s.size());
        return *this;
      }
    }
    std::memcpy(p_, s.data(), s.size());
    p_ += s.size();
    return *this;
  }
  SvgOut& Raw(char c) {
    if (Room() < 1) Flush();
    *p_++ = c;
    return *this;
  }
  SvgOut& Int(std::int64_t v);
  // A real at the resolution set by SetDecimals; never "-0", never an exponent.
  SvgOut& Num(double v) { return Fixed(v, decimals_); }
  // A real with at most `decimals` digits after the point (angles).
  SvgOut& Fixed(double v, int decimals);
  // A real with as many digits as it takes to read back exactly.
  SvgOut& Exact(double v);
  // "#rrggbb" of an RGB value r + g * 256 + b * 65536.
  SvgOut& Colour(std::int32_t rgb);
  // Escaped as AppendXmlText does.
  SvgOut& Text(std::u16string_view s);
  SvgOut& Text(std::string_view utf8);

 private:
  static constexpr std::size_t kSize = 16384;
  std::size_t Room() const { return static_cast<std::size_t>(buffer_ + kSize - p_); }
  // One code point, escaped.
  void Escaped(char32_t c);
  void Put(const char* bytes, std::size_t n) {
    if (string_ != nullptr) {
      string_->append(bytes, n);
    } else {
      stream_->write(bytes, static_cast<std::streamsize>(n));
    }
  }

  std::string* string_ = nullptr;
  std::ostream* stream_ = nullptr;
  char* p_;
  int decimals_ = 3;
  char buffer_[kSize];
};

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_SVGOUT_H
