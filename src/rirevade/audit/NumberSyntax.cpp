// Numbers as the exchange file's syntax reads them: what StrToF and StrToI
// make of an item, told apart where both give 0, by the scanner behind them.
#include <cstddef>
#include <cstdint>

#include "audit/Audit.h"
#include "detail/NumberScan.h"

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

MyFunc::detail::NumberScan<double> ScanReal(std::u16string_view s) noexcept {
  return MyFunc::detail::ScanReal(s.data(), s.data() + s.size());
}

MyFunc::detail::NumberScan<std::int32_t> ScanInteger(std::u16string_view s) noexcept {
  return MyFunc::detail::ScanInteger(s.data(), s.data() + s.size());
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
  // A valid text that reads as 0 is a zero, lies beyond the largest real, or
  // below the smallest one, which is as good as 0.
  const auto real = ScanReal(item);
  if (real.valid) return real.inRange ? NumberFault::kNone : NumberFault::kOutOfRange;
  if (IsNonFiniteText(item)) return NumberFault::kNonFinite;
  if (ScanInteger(item).valid) return NumberFault::kIntegerForReal;
  return NumberFault::kNotANumber;
}

NumberFault IntegerFault(std::u16string_view item) noexcept {
  const auto integer = ScanInteger(item);
  if (integer.valid) return integer.inRange ? NumberFault::kNone : NumberFault::kOutOfRange;
  if (IsNonFiniteText(item)) return NumberFault::kNonFinite;
  if (ScanReal(item).valid) return NumberFault::kRealForInteger;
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
