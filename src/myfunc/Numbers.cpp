// Number texts: StrToI, IToStr, StrToF, FToStr, and the arithmetic helpers
// PointDist and RGBValue.
#include "MyFunc/MyFunc.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include "detail/NumberFormat.h"
#include "detail/NumberScan.h"

namespace MyFunc {
namespace {

std::u16string Widen(const char* p, std::size_t n) {
  return std::u16string(p, p + n);
}

// The significant digits and decimal exponent of a finite, non-zero
// magnitude: value = 0.d1 d2 ... dn * 10^exp, with 1 <= n <= 15 and no
// trailing zeros.
struct Digits {
  char d[20];
  int n;
  int exp;
};

// Reads the digits and exponent of a text that std::to_chars wrote in
// scientific form ("d.ddde+xx" or "de-xx").
void ParseScientific(const char* p, const char* end, Digits& out) noexcept {
  out.n = 0;
  for (; p < end && *p != 'e'; ++p) {
    if (*p != '.') out.d[out.n++] = *p;
  }
  int e = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, e);
  out.exp = e + 1;
}

constexpr const double (&kPowersOfTen)[23] = detail::kExactPowersOfTen;

// The digits of a magnitude that a decimal of at most 15 significant digits
// reads as, found with one scaling; false when there is none, or it is not
// found this way (the caller then takes the long way). At most one decimal of
// 15 significant digits or fewer reads as a given 64-bit real (their spacing
// is wider than the reals'), so that decimal is also the shortest text that
// reads back as the magnitude. Most numbers of a drawing are such decimals.
bool FifteenDigitsAtOnce(double magnitude, Digits& out) noexcept {
  if (!(magnitude >= 1e-7 && magnitude < 1e15)) return false;
  int binaryExponent = 0;
  std::frexp(magnitude, &binaryExponent);
  // Places behind the point that 15 significant digits reach; the estimate of
  // the decimal exponent is at most one too small.
  int places = 14 - static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
  // magnitude * 10^places is within far less than a half of the integer that
  // the decimal's digits form, so rounding finds it; the division, exact in
  // both operands and correctly rounded, checks that it reads back.
  auto scale = [&](double& scaled) {
    if (places < 0 || places > 22) return false;
    scaled = static_cast<double>(static_cast<std::int64_t>(magnitude * kPowersOfTen[places] + 0.5));
    return true;
  };
  double scaled = 0;
  if (!scale(scaled)) return false;
  if (scaled >= 1e15) {
    --places;
    if (!scale(scaled)) return false;
  }
  if (scaled > 1e15 || scaled / kPowersOfTen[places] != magnitude) return false;
  char digits[20];
  const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(scaled));
  out.n = static_cast<int>(r.ptr - digits);
  std::memcpy(out.d, digits, static_cast<std::size_t>(out.n));
  out.exp = out.n - places;
  return true;
}

void RoundedDigits(double magnitude, Digits& out) noexcept {
  if (FifteenDigitsAtOnce(magnitude, out)) {
    while (out.n > 1 && out.d[out.n - 1] == '0') --out.n;
    return;
  }
  char buf[40];
  // The shortest text that reads back as the same value. When it has at most
  // 15 digits it is also the 15-digit rounding of the value: the value lies
  // within half a unit in the last place of it, far closer than the 15-digit
  // rounding boundaries.
  // Subnormal values are too coarse for that and always take the long way.
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  ParseScientific(buf, r.ptr, out);
  if (out.n > 15 || magnitude < std::numeric_limits<double>::min()) {
    // 18 significant digits rounded to nearest with ties to even, then
    // rounded to 15 with ties away from zero.
    r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 17);
    ParseScientific(buf, r.ptr, out);
    bool up = out.d[15] >= '5';
    out.n = 15;
    if (up) {
      int i = 14;
      while (i >= 0 && out.d[i] == '9') out.d[i--] = '0';
      if (i >= 0) {
        ++out.d[i];
      } else {
        out.d[0] = '1';
        out.n = 1;
        ++out.exp;
      }
    }
  }
  while (out.n > 1 && out.d[out.n - 1] == '0') --out.n;
}

// Where a valid real text (ASCII, sign and blanks removed) whose value a
// 64-bit real cannot hold lies: below the smallest real, beyond the largest
// but at most 1.79769313486232E308 (the text FToStr writes for the largest
// real), or further out. Decided on the digits and the decimal exponent, so
// no rounding lets a larger text pass.
enum class OutOfRange { kBelow, kLargest, kBeyond };

OutOfRange ClassifyOutOfRange(const char* p, const char* end) noexcept {
  static constexpr char kLimit[] = "179769313486232";  // 0.179769313486232E309
  constexpr long long kLimitExponent = 309;
  // An exponent is kept up to this size, beyond the digit count of any text
  // that fits in memory, so the sum below is exact where it matters.
  constexpr long long kExponentCap = 100000000000000000;

  // value = 0.d1 d2 ... * 10^(point + exponent), with d1 the first non-zero digit.
  long long point = 0;
  bool seenDigit = false;  // a non-zero digit
  bool inFraction = false;
  const char* first = nullptr;  // the first significant digit
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    if (!seenDigit && *p == '0') {
      if (inFraction) --point;
      continue;
    }
    if (!seenDigit) first = p;
    seenDigit = true;
    if (!inFraction) ++point;
  }
  if (!seenDigit) return OutOfRange::kBelow;
  long long exponent = 0;
  if (p < end) {
    ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    for (; p < end; ++p) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (*p - '0');
    }
    if (negative) exponent = -exponent;
  }
  // A decimal exponent below the limit's is a value below 10^308: too small.
  if (point + exponent != kLimitExponent) {
    return point + exponent > kLimitExponent ? OutOfRange::kBeyond : OutOfRange::kBelow;
  }

  // Same decimal exponent: compare the significant digits with the limit's,
  // the shorter padded with zeros.
  std::size_t k = 0;
  for (p = first; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') continue;
    const char limit = k < sizeof kLimit - 1 ? kLimit[k] : '0';
    ++k;
    if (*p != limit) return *p < limit ? OutOfRange::kLargest : OutOfRange::kBeyond;
  }
  return OutOfRange::kLargest;
}

}  // namespace

namespace detail {

NumberScan<double> ScanLongReal(const char* text, std::size_t length, bool negative) noexcept {
  NumberScan<double> r{true, true, 0};
  // std::from_chars rounds correctly.
  double value = 0;
  const auto read = std::from_chars(text, text + length, value);
  if (read.ptr != text + length) return r;
  if (read.ec == std::errc::result_out_of_range || std::isinf(value)) {
    // An overflow up to what FToStr writes for the largest real reads as the
    // largest real; one further out is out of range, and an underflow is as
    // good as 0: both read as 0.
    switch (ClassifyOutOfRange(text, text + length)) {
      case OutOfRange::kLargest: value = std::numeric_limits<double>::max(); break;
      case OutOfRange::kBeyond: r.inRange = false; return r;
      case OutOfRange::kBelow: return r;
    }
  } else if (read.ec != std::errc()) {
    return r;
  }
  r.value = negative ? -value : value;
  return r;
}

NumberScan<double> ScanLongReal(const char16_t* units, std::size_t length, bool negative) noexcept {
  // Valid, so ASCII: narrowed for std::from_chars.
  char small[64] = {};  // cleared: the slow path only, and no compiler doubts it
  std::unique_ptr<char[]> large;
  char* text = small;
  if (length > sizeof small) {
    large.reset(new (std::nothrow) char[length]);
    if (!large) return NumberScan<double>{true, true, 0};
    text = large.get();
  }
  for (std::size_t k = 0; k < length; ++k) text[k] = static_cast<char>(units[k]);
  return ScanLongReal(text, length, negative);
}

std::size_t FormatInt(std::int32_t v, char* buf) noexcept {
  auto r = std::to_chars(buf, buf + kNumberBufferSize, v);
  return static_cast<std::size_t>(r.ptr - buf);
}

std::size_t FormatReal(double v, char* buf) noexcept {
  char* p = buf;
  if (std::isnan(v)) {
    std::memcpy(p, "NAN", 3);
    return 3;
  }
  if (std::signbit(v) && v != 0) *p++ = '-';
  if (std::isinf(v)) {
    std::memcpy(p, "INF", 3);
    return static_cast<std::size_t>(p - buf) + 3;
  }
  if (v == 0) {
    *p = '0';
    return 1;
  }
  Digits g;
  RoundedDigits(std::fabs(v), g);
  if (g.exp >= -3 && g.exp <= 15) {
    if (g.exp >= 1) {
      for (int i = 0; i < g.exp; ++i) *p++ = i < g.n ? g.d[i] : '0';
      if (g.n > g.exp) {
        *p++ = '.';
        for (int i = g.exp; i < g.n; ++i) *p++ = g.d[i];
      }
    } else {
      *p++ = '0';
      *p++ = '.';
      for (int i = 0; i < -g.exp; ++i) *p++ = '0';
      for (int i = 0; i < g.n; ++i) *p++ = g.d[i];
    }
  } else {
    *p++ = g.d[0];
    if (g.n > 1) {
      *p++ = '.';
      for (int i = 1; i < g.n; ++i) *p++ = g.d[i];
    }
    *p++ = 'E';
    p = std::to_chars(p, buf + kNumberBufferSize, g.exp - 1).ptr;
  }
  return static_cast<std::size_t>(p - buf);
}

}  // namespace detail

std::int32_t StrToI(std::u16string_view s) noexcept {
  return detail::ScanInteger(s.data(), s.data() + s.size()).value;
}

std::u16string IToStr(std::int32_t v) {
  char buf[detail::kNumberBufferSize];
  return Widen(buf, detail::FormatInt(v, buf));
}

double StrToF(std::u16string_view s) noexcept {
  return detail::ScanReal(s.data(), s.data() + s.size()).value;
}

std::u16string FToStr(double v) {
  char buf[detail::kNumberBufferSize];
  return Widen(buf, detail::FormatReal(v, buf));
}

double PointDist(double x1, double y1, double x2, double y2) noexcept {
  long double dx = static_cast<long double>(x2) - x1;
  long double dy = static_cast<long double>(y2) - y1;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

std::int32_t RGBValue(std::int32_t r, std::int32_t g, std::int32_t b) noexcept {
  std::int64_t sum = static_cast<std::int64_t>(r) + static_cast<std::int64_t>(g) * 256 +
                     static_cast<std::int64_t>(b) * 65536;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(sum));
}

}  // namespace MyFunc
