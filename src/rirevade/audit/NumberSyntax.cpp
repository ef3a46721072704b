// Numbers as the exchange file's syntax reads them: what StrToF and StrToI
// make of an item, told apart where both give 0.
#include <cstddef>
#include <cstdint>

#include "MyFunc/MyFunc.h"
#include "audit/Audit.h"

namespace RirEvade::detail {
namespace {

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

bool IsHexDigit(char16_t c) noexcept {
  return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// The index behind the leading blanks and at most one sign.
std::size_t SkipBlanksAndSign(std::u16string_view s, bool& negative) noexcept {
  std::size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  negative = false;
  if (i < s.size() && (s[i] == u'-' || s[i] == u'+')) negative = s[i++] == u'-';
  return i;
}

// True when s follows the real syntax of StrToF. significant tells whether a
// digit other than 0 occurs in the mantissa, and scale is then the decimal
// exponent of the value written as 0.d1d2... times a power of ten.
bool ScanReal(std::u16string_view s, bool& significant, std::int64_t& scale) noexcept {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(s, negative);
  const std::size_t n = s.size();
  if (i >= n) return false;
  significant = false;
  std::int64_t point = 0;
  for (; i < n && IsDigit(s[i]); ++i) {
    significant = significant || s[i] != u'0';
    if (significant) ++point;
  }
  if (i < n && s[i] == u'.') {
    for (++i; i < n && IsDigit(s[i]); ++i) {
      if (significant) continue;
      if (s[i] == u'0') {
        --point;
      } else {
        significant = true;
      }
    }
  }
  std::int64_t exponent = 0;
  if (i < n && (s[i] == u'E' || s[i] == u'e')) {
    bool minus = false;
    if (++i < n && (s[i] == u'-' || s[i] == u'+')) minus = s[i++] == u'-';
    std::size_t digits = 0;
    for (; i < n && IsDigit(s[i]); ++i, ++digits) {
      // Far beyond any real; the cap keeps the sum below exact enough.
      if (exponent < 1000000000) exponent = exponent * 10 + (s[i] - u'0');
    }
    if (digits == 0) return false;
    if (minus) exponent = -exponent;
  }
  scale = point + exponent;
  return i == n;
}

// True when s follows the integer syntax of StrToI, its range aside;
// inRange tells whether StrToI takes its value.
bool ScanInteger(std::u16string_view s, bool& inRange) noexcept {
  bool negative = false;
  std::size_t i = SkipBlanksAndSign(s, negative);
  const std::size_t n = s.size();
  if (i >= n) return false;
  bool hex = false;
  if (s[i] == u'$' || s[i] == u'x' || s[i] == u'X') {
    hex = true;
    i += 1;
  } else if (s[i] == u'0' && i + 1 < n && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) return false;
  inRange = true;
  if (hex) {
    int significant = 0;
    for (; i < n; ++i) {
      if (!IsHexDigit(s[i])) return false;
      if (significant > 0 || s[i] != u'0') ++significant;
    }
    inRange = significant <= 8;
    return true;
  }
  std::uint64_t value = 0;
  for (; i < n; ++i) {
    if (!IsDigit(s[i])) return false;
    if (value <= 2147483648u) value = value * 10 + static_cast<std::uint64_t>(s[i] - u'0');
  }
  inRange = value < 2147483648u || (value == 2147483648u && negative);
  return true;
}

// "INF" or "NAN" behind blanks and a sign: what FToStr writes for a value
// that is not finite.
bool IsNonFiniteText(std::u16string_view s) noexcept {
  bool negative = false;
  const std::u16string_view rest = s.substr(SkipBlanksAndSign(s, negative));
  return rest == u"INF" || rest == u"NAN";
}

}  // namespace

NumberFault RealFault(std::u16string_view item) noexcept {
  if (MyFunc::StrToF(item) != 0) return NumberFault::kNone;
  bool significant = false;
  std::int64_t scale = 0;
  if (ScanReal(item, significant, scale)) {
    // A valid text that reads as 0 is a zero, or lies beyond the largest real
    // (a value below the smallest one is as good as 0).
    return significant && scale > 0 ? NumberFault::kOutOfRange : NumberFault::kNone;
  }
  if (IsNonFiniteText(item)) return NumberFault::kNonFinite;
  bool inRange = false;
  if (ScanInteger(item, inRange)) return NumberFault::kIntegerForReal;
  return NumberFault::kNotANumber;
}

NumberFault IntegerFault(std::u16string_view item) noexcept {
  if (MyFunc::StrToI(item) != 0) return NumberFault::kNone;
  bool inRange = false;
  if (ScanInteger(item, inRange)) return inRange ? NumberFault::kNone : NumberFault::kOutOfRange;
  if (IsNonFiniteText(item)) return NumberFault::kNonFinite;
  bool significant = false;
  std::int64_t scale = 0;
  if (ScanReal(item, significant, scale)) return NumberFault::kRealForInteger;
  return NumberFault::kNotANumber;
}

bool IsHexValue(std::u16string_view s) noexcept {
  if (s.empty() || s.size() > 8) return false;
  for (char16_t c : s) {
    if (!IsHexDigit(c)) return false;
  }
  return true;
}

}  // namespace RirEvade::detail
