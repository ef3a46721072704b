// SVG text output.
#include "SvgOut.h"

#include <charconv>
#include <cmath>

namespace RirEvade::draw {
namespace {

// Written in place of characters XML 1.0 cannot hold and of ill-formed UTF-8.
constexpr char32_t kReplacement = 0xFFFD;

// The UTF-8 bytes of c into p (room for 4); returns the end.
char* EncodeUtf8(char* p, char32_t c) {
  // One to four bytes by range, so c must be below 0x110000; Escaped replaces larger values first.
  // Example: U+00E9 gives C3 A9.
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xF0 | (c >> 18));
    *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  char bytes[4];
  // The end pointer minus the start is the byte count, 1 to 4.
  out.append(bytes, static_cast<std::size_t>(EncodeUtf8(bytes, c) - bytes));
}

void AppendXmlText(std::string& out, std::u16string_view text) {
  // The temporary's destructor flushes its buffer into out before the function returns.
  SvgOut o(out);
  o.Text(text);
}

void AppendXmlText(std::string& out, std::string_view utf8) {
  SvgOut o(out);
  o.Text(utf8);
}

void SvgOut::Escaped(char32_t c) {
  // Eight bytes hold the longest reference (six, &quot; or &apos;) or any four-byte UTF-8 form, so
  // no later check is needed.
  if (Room() < 8) Flush();
  const char* reference = nullptr;
  switch (c) {
    case U'&': reference = "&amp;"; break;
    case U'<': reference = "&lt;"; break;
    case U'>': reference = "&gt;"; break;
    case U'"': reference = "&quot;"; break;
    case U'\'': reference = "&apos;"; break;
    case U'\t': reference = "&#9;"; break;
    case U'\n': reference = "&#10;"; break;
    case U'\r': reference = "&#13;"; break;
    default: break;
  }
  if (reference != nullptr) {
    const std::size_t n = std::strlen(reference);
    std::memcpy(p_, reference, n);
    p_ += n;
    return;
  }
  // Tab, LF and CR became references above, so every other C0 control is replaced here.
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
    c = kReplacement;
  }
  p_ = EncodeUtf8(p_, c);
}

SvgOut& SvgOut::Text(std::u16string_view text) {
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    char32_t c = text[i];
    // A high surrogate followed by a low one makes one code point: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = 0x1F600. A lone surrogate goes on as it is and Escaped replaces it.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    Escaped(c);
  }
  return *this;
}

SvgOut& SvgOut::Text(std::string_view utf8) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const unsigned char* end = p + utf8.size();
  while (p < end) {
    unsigned char b = *p;
    if (b < 0x80) {
      Escaped(b);
      ++p;
      continue;
    }
    // A continuation byte in lead position gets length 0 and fails the ok test below.
    int length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    char32_t c = length == 4 ? (b & 0x07) : length == 3 ? (b & 0x0F) : (b & 0x1F);
    bool ok = length > 0 && end - p >= length;
    for (int k = 1; ok && k < length; ++k) {
      if ((p[k] & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (p[k] & 0x3F);
    }
    // Overlong forms are refused; surrogates and values past U+10FFFF are
    // replaced by Escaped.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // Only one byte is consumed on failure, so each bad byte gives one U+FFFD: E2 82 41 gives two
    // and then A, and the overlong C0 80 gives two.
    if (!ok || c < kMin[length]) {
      Escaped(kReplacement);
      ++p;
      continue;
    }
    Escaped(c);
    p += length;
  }
  return *this;
}

SvgOut& SvgOut::Int(std::int64_t v) {
  if (Room() < 24) Flush();
  // 24 bytes exceed the 20 characters of the longest value, -9223372036854775808.
  p_ = std::to_chars(p_, p_ + 24, v).ptr;
  return *this;
}

SvgOut& SvgOut::Fixed(double v, int decimals) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  if (Room() < 64) Flush();
  const double scaled = decimals >= 0 && decimals <= 15 ? std::fabs(v) * kPowers[decimals] : 1e300;
  // Written as a negated test so NaN also takes this path; below 9e15 the scaled value plus 0.5
  // stays an exactly held integer for the cast.
  if (!(scaled < 9e15)) {
    // Far beyond the picture's resolution: the library's conversion.
    char* start = p_;
    auto r = std::to_chars(start, start + 64, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return Exact(v);
    p_ = r.ptr;
    // Trailing fraction zeros and then a bare point are cut: 2.500 becomes 2.5 and 3.000 becomes
    // 3.
    if (decimals > 0) {
      while (p_[-1] == '0') --p_;
      if (p_[-1] == '.') --p_;
    }
    return *this;
  }
  // The value in units of the last digit, as an integer; the fraction's
  // trailing zeros left out.
  auto units = static_cast<std::uint64_t>(scaled + 0.5);
  // Anything that rounds to zero is written as 0 with no sign, so -0 and tiny negatives never
  // print as -0.
  if (units == 0) {
    *p_++ = '0';
    return *this;
  }
  if (v < 0) *p_++ = '-';
  int fraction = decimals;
  // Example: 12.5 at 3 decimals is 12500 units; two zeros go, leaving 125 with one fraction digit.
  while (fraction > 0 && units % 10 == 0) {
    units /= 10;
    --fraction;
  }
  // The digits from the last, two at a time.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char digits[24];
  char* end = digits + sizeof digits;
  char* d = end;
  // Digits fill a local array from its end backward, two per division by 100, each pair looked up
  // in kPairs.
  while (units >= 100) {
    const auto pair = static_cast<std::size_t>(units % 100) * 2;
    units /= 100;
    *--d = kPairs[pair + 1];
    *--d = kPairs[pair];
  }
  if (units >= 10) {
    const auto pair = static_cast<std::size_t>(units) * 2;
    *--d = kPairs[pair + 1];
    *--d = kPairs[pair];
  } else {
    *--d = static_cast<char>('0' + units);
  }
  const int count = static_cast<int>(end - d);
  // 125 with fraction 1 has 3 digits, more than the fraction, and prints 12.5; 0.05 at 3 decimals
  // becomes 5 with fraction 2 and takes the last branch, printing 0.05.
  if (fraction == 0) {
    std::memcpy(p_, d, static_cast<std::size_t>(count));
    p_ += count;
  } else if (count > fraction) {
    // Integer digits, the point, the fraction's digits.
    const auto whole = static_cast<std::size_t>(count - fraction);
    std::memcpy(p_, d, whole);
    p_[whole] = '.';
    std::memcpy(p_ + whole + 1, d + whole, static_cast<std::size_t>(fraction));
    p_ += count + 1;
  } else {
    // Below 1: "0.", zeros up to the first digit, the digits.
    *p_++ = '0';
    *p_++ = '.';
    for (int k = count; k < fraction; ++k) *p_++ = '0';
    std::memcpy(p_, d, static_cast<std::size_t>(count));
    p_ += count;
  }
  return *this;
}

SvgOut& SvgOut::Exact(double v) {
  if (Room() < 32) Flush();
  // Non-finite values are written as 0, so no nan or inf reaches the output.
  if (!std::isfinite(v)) v = 0;
  p_ = std::to_chars(p_, p_ + 32, v).ptr;
  return *this;
}

SvgOut& SvgOut::Colour(std::int32_t rgb) {
  static constexpr char kHex[] = "0123456789abcdef";
  if (Room() < 7) Flush();
  const auto v = static_cast<std::uint32_t>(rgb);
  // The low byte is red and is written first: 0x0000ff gives #ff0000.
  const std::uint32_t bytes[3] = {v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF};
  *p_++ = '#';
  for (std::uint32_t b : bytes) {
    *p_++ = kHex[b >> 4];
    *p_++ = kHex[b & 15];
  }
  return *this;
}

}  // namespace RirEvade::draw
