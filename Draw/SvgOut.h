// Appending SVG text: numbers at a fixed resolution, colours, and texts as
// escaped XML character data.
#ifndef RIREVADE_DRAW_SVGOUT_H
#define RIREVADE_DRAW_SVGOUT_H

#include <cstdint>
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
  explicit SvgOut(std::string& out) : out_(out) {}

  // Digits written after the decimal point by Num (trailing zeros dropped).
  void SetDecimals(int decimals) { decimals_ = decimals; }

  SvgOut& Raw(std::string_view s) {
    out_.append(s.data(), s.size());
    return *this;
  }
  SvgOut& Raw(char c) {
    out_.push_back(c);
    return *this;
  }
  SvgOut& Int(std::int64_t v);
  // A real at the resolution set by SetDecimals; never "-0", never an exponent.
  SvgOut& Num(double v) { return Fixed(v, decimals_); }
  // A real with at most `decimals` digits after the point (angles, sizes in
  // pixels).
  SvgOut& Fixed(double v, int decimals);
  // A real with as many digits as it takes to read back exactly.
  SvgOut& Exact(double v);
  // "#rrggbb" of an RGB value r + g * 256 + b * 65536.
  SvgOut& Colour(std::int32_t rgb);
  SvgOut& Text(std::u16string_view s) {
    AppendXmlText(out_, s);
    return *this;
  }
  SvgOut& Text(std::string_view utf8) {
    AppendXmlText(out_, utf8);
    return *this;
  }

  std::string& str() { return out_; }

 private:
  std::string& out_;
  int decimals_ = 3;
};

}  // namespace RirEvade::draw

#endif  // RIREVADE_DRAW_SVGOUT_H
