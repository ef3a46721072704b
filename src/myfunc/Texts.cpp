// Text routines: lengths, positions and cuts by 0-based code-unit indexes,
// and the character classes of the exchange-file line splitter.
#include "MyFunc/MyFunc.h"

namespace MyFunc {

// Counts UTF-16 code units, so a surrogate pair counts as two.
std::int32_t StrLen(std::u16string_view s) noexcept {
  return static_cast<std::int32_t>(s.size());
}

// An index outside 0 to length−1 gives empty text; otherwise the result is one code unit, which
// may be half of a surrogate pair.
std::u16string StrAt(std::u16string_view s, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= s.size()) return std::u16string();
  return std::u16string(1, s[static_cast<std::size_t>(index)]);
}

std::int32_t StrPos0(std::u16string_view sub, std::u16string_view s) noexcept {
  // An empty sub gives -1 here, where find would report 0.
  if (sub.empty() || s.empty()) return -1;
  std::size_t p = s.find(sub);
  return p == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(p);
}

std::u16string StrFrom(std::u16string_view s, std::int32_t index) {
  std::size_t from = index < 0 ? 0 : static_cast<std::size_t>(index);
  if (from >= s.size()) return std::u16string();
  return std::u16string(s.substr(from));
}

// A negative index counts as 0, and a count past the end is cut there: StrMid(u"abcdef", 4, 5)
// gives "ef".
std::u16string StrMid(std::u16string_view s, std::int32_t index, std::int32_t count) {
  if (count < 0) return std::u16string();
  std::size_t from = index < 0 ? 0 : static_cast<std::size_t>(index);
  if (from >= s.size()) return std::u16string();
  return std::u16string(s.substr(from, static_cast<std::size_t>(count)));
}

std::u16string StrNoSpace(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (char16_t c : s) {
    // Drops every unit up to U+0020, which covers the control characters and space, and also the
    // ideographic space U+3000.
    if (c != u'\u3000' && c > u' ') out.push_back(c);
  }
  return out;
}

bool IsHalfWidth(std::u16string_view s) noexcept {
  // The whole text is compared with one-unit texts in code-unit order.
  return (s >= u" " && s <= u"~") || (s >= u"\uFF61" && s <= u"\uFF9F");
}

// Only the first unit is read.
std::int32_t SurrogateKind(std::u16string_view s) noexcept {
  if (s.empty()) return 0;
  char16_t c = s[0];
  if (c >= 0xD800 && c <= 0xDBFF) return 1;
  if (c >= 0xDC00 && c <= 0xDFFF) return 2;
  return 0;
}

}  // namespace MyFunc
