// SVG text output.
#include "Draw/SvgOut.h"

#include <charconv>
#include <cmath>

namespace RirEvade::draw {
namespace {

// U+FFFD, written for any character XML may not hold and for any ill-formed input sequence.
constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  // For example, U+00E9 takes the two-byte branch: 0xC0 | (0xE9 >> 6) = 0xC3, then 0x80 | (0xE9 &
  // 0x3F) = 0xA9, giving C3 A9.
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

namespace {

// One character, escaped.
void AppendEscaped(std::string& out, char32_t c) {
  // Markup characters and the whitespace that attribute-value normalisation would turn into spaces
  // become references, so the same text holds in element content and in attribute values.
  switch (c) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    case U'"': out += "&quot;"; return;
    case U'\'': out += "&apos;"; return;
    case U'\t': out += "&#9;"; return;
    case U'\n': out += "&#10;"; return;
    case U'\r': out += "&#13;"; return;
    default: break;
  }
  // XML 1.0 forbids the remaining C0 controls, the two noncharacters and surrogates; values past
  // U+10FFFF are not code points at all.
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    c = kReplacement;
  }
  AppendUtf8(out, c);
}

}  // namespace

void AppendXmlText(std::string& out, std::u16string_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    // A high surrogate followed by a low one is joined; for example, D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. A high surrogate with no low one after it passes alone and
    // becomes U+FFFD.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    AppendEscaped(out, c);
  }
}

void AppendXmlText(std::string& out, std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* end = p + utf8.size();
  while (p < end) {
    unsigned char b = *p;
    if (b < 0x80) {
      AppendEscaped(out, b);
      ++p;
      continue;
    }
    // The lead byte gives the sequence length; a continuation byte met here gives 0 and is
    // replaced on its own.
    int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    char32_t c = length == 4 ? (b & 0x07) : length == 3 ? (b & 0x0F) : (b & 0x1F);
    bool ok = length > 0 && end - p >= length;
    for (int k = 1; ok && k < length; ++k) {
      if ((p[k] & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (p[k] & 0x3F);
    }
    // Overlong forms are refused; surrogates and values past U+10FFFF are
    // replaced by AppendEscaped.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Only the lead byte is skipped on failure, so the bytes after it are read afresh: for
    // example, E2 82 41 gives U+FFFD, U+FFFD, 'A'. An overlong C0 80 decodes to 0, which is below
    // 0x80, and is refused.
    if (!ok || c < kMin[length]) {
      AppendEscaped(out, kReplacement);
      ++p;
      continue;
    }
    AppendEscaped(out, c);
    p += length;
  }
}

SvgOut& SvgOut::Int(std::int64_t v) {
  char buffer[24];
  // The 24 bytes cover the 20 characters of the most negative int64, so the result code needs no
  // check.
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, r.ptr);
  return *this;
}

SvgOut& SvgOut::Fixed(double v, int decimals) {
  char buffer[64];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, decimals);
  // to_chars fails only when the buffer is too short, such as for 1e300 at 3 decimals, and then
  // the shortest round-trip form is written instead.
  if (r.ec != std::errc()) return Exact(v);
  char* end = r.ptr;
  // With decimals > 0 the text holds a point, so the stripping stops there: 1.500 becomes 1.5, and
  // 2.000 becomes 2.
  if (decimals > 0) {
    while (end[-1] == '0') --end;
    if (end[-1] == '.') --end;
  }
  // A negative value that rounds to zero, such as -0.0004 at 3 decimals, gives -0.000, which is
  // trimmed to -0 and written as 0.
  if (end - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
    out_.push_back('0');
  } else {
    out_.append(buffer, end);
  }
  return *this;
}

SvgOut& SvgOut::Exact(double v) {
  char buffer[64];
  // Infinities and NaN are written as 0 rather than as to_chars' inf or nan.
  if (!std::isfinite(v)) v = 0;
  auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  out_.append(buffer, r.ptr);
  return *this;
}

SvgOut& SvgOut::Colour(std::int32_t rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto v = static_cast<std::uint32_t>(rgb);
  // The low byte is red; for example, 0x0080FF gives r = FF, g = 80 and b = 00, written as
  // #ff8000.
  const std::uint32_t bytes[3] = {v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF};
  char buffer[7] = {'#'};
  for (int k = 0; k < 3; ++k) {
    buffer[1 + 2 * k] = kHex[bytes[k] >> 4];
    buffer[2 + 2 * k] = kHex[bytes[k] & 15];
  }
  out_.append(buffer, 7);
  return *this;
}

}  // namespace RirEvade::draw
