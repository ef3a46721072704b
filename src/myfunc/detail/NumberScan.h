// The one scanner of the number syntax: what StrToI and StrToF read, and what
// the findings tell apart where both give 0 (no number, a number out of
// range). It reads UTF-16 units or bytes alike, so that a reader can scan
// numbers where they lie.
#ifndef MYFUNC_DETAIL_NUMBERSCAN_H
#define MYFUNC_DETAIL_NUMBERSCAN_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace MyFunc::detail {

// What a text reads as: valid when it follows the syntax; inRange when its
// value is taken (false for a valid text beyond the range, which reads as 0);
// value what StrToI or StrToF gives for it.
template <class T>
struct NumberScan {
  bool valid = false;
  bool inRange = false;
  T value = 0;
};

// Exact powers of ten: a 64-bit real holds 10^k exactly up to k = 22.
inline constexpr double kExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The value of a decimal digit, or 10 and more for any other unit.
template <class Unit>
constexpr unsigned DigitValue(Unit c) noexcept {
  return static_cast<unsigned>(static_cast<std::make_unsigned_t<Unit>>(c)) - 0x30u;
}

// Reads the decimal digits from p on into mantissa (which wraps beyond 19
// digits; the caller counts them) and returns the first unit behind them.
// UTF-16 units are read four at a time where four digits follow.
#if defined(__GNUC__)
#define MYFUNC_ALWAYS_INLINE inline __attribute__((always_inline))
#else
#define MYFUNC_ALWAYS_INLINE inline
#endif

template <class Unit>
MYFUNC_ALWAYS_INLINE const Unit* ReadDigits(const Unit* p, const Unit* end, std::uint64_t& mantissa) noexcept {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if constexpr (sizeof(Unit) == 1) {
    // Bytes eight at a time, then four, where that many digits follow.
    while (end - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      // Every byte 0x30 to 0x3F, and none beyond 0x39 (adding 6 reaches 0x40).
      if ((w & 0xF0F0F0F0F0F0F0F0u) != 0x3030303030303030u || ((w + 0x0606060606060606u) & 0x4040404040404040u) != 0) {
        break;
      }
      // The digits, the first in the lowest byte, joined in pairs, fours, eights.
      w &= 0x0F0F0F0F0F0F0F0Fu;
      w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFu;
      w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFu;
      w = (w * 10000 + (w >> 32)) & 0xFFFFFFFFu;
      mantissa = mantissa * 100000000 + w;
      p += 8;
    }
    if (end - p >= 4) {
      std::uint32_t w;
      std::memcpy(&w, p, 4);
      if ((w & 0xF0F0F0F0u) == 0x30303030u && ((w + 0x06060606u) & 0x40404040u) == 0) {
        w &= 0x0F0F0F0Fu;
        w = (w * 10 + (w >> 8)) & 0x00FF00FFu;
        w = (w * 100 + (w >> 16)) & 0xFFFFu;
        mantissa = mantissa * 10000 + w;
        p += 4;
      }
    }
  }
#endif
  if constexpr (sizeof(Unit) == 2) {
    while (end - p >= 4) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      // Every unit 0x30 to 0x3F, and none beyond 0x39 (adding 6 reaches 0x40).
      if ((w & 0xFFF0FFF0FFF0FFF0u) != 0x0030003000300030u ||
          ((w + 0x0006000600060006u) & 0x0040004000400040u) != 0) {
        break;
      }
      // The digits, the first in the lowest unit, joined in pairs, then the pairs.
      const std::uint64_t d = w & 0x000F000F000F000Fu;
      const std::uint64_t pairs = (d * 10 + (d >> 16)) & 0x0000FFFF0000FFFFu;
      mantissa = mantissa * 10000 + (pairs & 0xFFFFu) * 100 + (pairs >> 32);
      p += 4;
    }
  }
  for (unsigned d; p < end && (d = DigitValue(*p)) < 10; ++p) mantissa = mantissa * 10 + d;
  return p;
}

// The reals that the short form below does not read: the text from the first
// digit (or "."), ASCII, with its sign and blanks removed, and the sign.
NumberScan<double> ScanLongReal(const char* text, std::size_t length, bool negative) noexcept;
// The same for UTF-16 units (ASCII, being valid).
NumberScan<double> ScanLongReal(const char16_t* text, std::size_t length, bool negative) noexcept;

// The units from p to end in the real syntax of StrToF (see MyFunc.h).
template <class Unit>
NumberScan<double> ScanReal(const Unit* p, const Unit* end) noexcept {
  NumberScan<double> r;
  while (p < end && *p == Unit(' ')) ++p;
  bool negative = false;
  if (p < end && (*p == Unit('-') || *p == Unit('+'))) negative = *p++ == Unit('-');
  if (p >= end) return r;

  // The syntax, with the digits of a short mantissa gathered on the way.
  const Unit* const start = p;
  std::uint64_t mantissa = 0;
  p = ReadDigits(p, end, mantissa);
  std::size_t digits = static_cast<std::size_t>(p - start);
  std::size_t fraction = 0;
  if (p < end && *p == Unit('.')) {
    const Unit* const point = ++p;
    p = ReadDigits(p, end, mantissa);
    fraction = static_cast<std::size_t>(p - point);
    digits += fraction;
  }
  bool exponent = false;
  if (p < end && (*p == Unit('E') || *p == Unit('e'))) {
    exponent = true;
    if (++p < end && (*p == Unit('-') || *p == Unit('+'))) ++p;
    const Unit* const first = p;
    while (p < end && DigitValue(*p) < 10) ++p;
    if (p == first) return r;
  }
  if (p != end) return r;
  r.valid = true;
  r.inRange = true;
  if (digits == 0) return r;  // a mantissa without digits is worth +0

  // The common short form without exponent: when the digits form an integer
  // up to 2^53 and at most 22 of them follow the point, the integer and the
  // power of ten are exact 64-bit reals and one division rounds correctly.
  if (!exponent && digits <= 19 && mantissa <= (std::uint64_t{1} << 53) && fraction <= 22) {
    const double value = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
    r.value = negative ? -value : value;
    return r;
  }
  return ScanLongReal(start, static_cast<std::size_t>(end - start), negative);
}

// The units from p to end in the integer syntax of StrToI (see MyFunc.h).
template <class Unit>
NumberScan<std::int32_t> ScanInteger(const Unit* p, const Unit* end) noexcept {
  NumberScan<std::int32_t> r;
  while (p < end && *p == Unit(' ')) ++p;
  bool negative = false;
  if (p < end && (*p == Unit('-') || *p == Unit('+'))) negative = *p++ == Unit('-');
  if (p >= end) return r;
  bool hex = false;
  if (*p == Unit('$') || *p == Unit('x') || *p == Unit('X')) {
    hex = true;
    ++p;
  } else if (*p == Unit('0') && end - p > 1 && (p[1] == Unit('x') || p[1] == Unit('X'))) {
    hex = true;
    p += 2;
  }
  if (p >= end) return r;

  std::uint32_t magnitude = 0;
  bool inRange = true;
  if (hex) {
    int significant = 0;
    for (; p < end; ++p) {
      unsigned d = DigitValue(*p);
      if (d >= 10) {
        const unsigned letter = (static_cast<unsigned>(static_cast<std::make_unsigned_t<Unit>>(*p)) | 0x20u) - 0x61u;
        if (letter >= 6) return r;
        d = letter + 10;
      }
      if (magnitude != 0 || d != 0) inRange = inRange && ++significant <= 8;
      magnitude = magnitude * 16 + d;
    }
  } else {
    std::uint64_t value = 0;
    for (; p < end; ++p) {
      const unsigned d = DigitValue(*p);
      if (d >= 10) return r;
      if (value <= 2147483648u) value = value * 10 + d;
    }
    inRange = value < 2147483648u || (value == 2147483648u && negative);
    magnitude = static_cast<std::uint32_t>(value);
  }
  r.valid = true;
  r.inRange = inRange;
  // The 32-bit pattern is taken as a signed value; negation wraps.
  if (inRange) r.value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
  return r;
}

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_NUMBERSCAN_H
