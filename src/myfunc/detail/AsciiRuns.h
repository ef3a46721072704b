// The ASCII shortcut of the ANSI code page conversions. In the code pages
// the exchange file is written in, every byte below 0x80 that does not
// follow a lead byte is the ASCII character of that value, and every unit
// below 0x80 is written as that byte. Most lines of an exchange file are
// numbers, so they are copied across here, and only the rest of a line from
// its first other byte or unit on is handed to the code page's converter.
//
// The runs handed over start at a character: everything before them is
// single-byte. They end after a line feed, which no code page in use has as
// the second byte of a character, or at the end of the input, where the
// converter would have ended anyway. So the converter sees the same
// characters, and the same bad sequences, as when it is handed the whole.
#ifndef MYFUNC_DETAIL_ASCIIRUNS_H
#define MYFUNC_DETAIL_ASCIIRUNS_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace MyFunc::detail {

// The first position at or after i where p holds a byte or unit of 0x80 or
// more; n when there is none.
template <class Unit>
std::size_t FindNonAscii(const Unit* p, std::size_t i, std::size_t n) noexcept {
  // Eight bytes at a time for bytes, four units for UTF-16.
  constexpr std::uint64_t kHigh = sizeof(Unit) == 1 ? 0x8080808080808080u : 0xFF80FF80FF80FF80u;
  constexpr std::size_t kStep = 8 / sizeof(Unit);
  for (; i + kStep <= n; i += kStep) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    if ((word & kHigh) != 0) break;
  }
  for (; i < n; ++i) {
    if (static_cast<std::make_unsigned_t<Unit>>(p[i]) >= 0x80) return i;
  }
  return n;
}

// The end of the run that starts at i: just after the next line feed, or n.
template <class Unit>
std::size_t EndOfLine(const Unit* p, std::size_t i, std::size_t n) noexcept {
  for (; i < n; ++i) {
    if (p[i] == Unit('\n')) return i + 1;
  }
  return n;
}

// Appends to out what in reads as: ASCII copied across, every other run
// handed to convert(run, out).
template <class In, class Out, class Convert>
void ConvertAroundAscii(std::basic_string_view<In> in, Out& out, Convert convert) {
  using OutUnit = typename Out::value_type;
  const In* p = in.data();
  const std::size_t n = in.size();
  std::size_t i = 0;
  while (i < n) {
    const std::size_t other = FindNonAscii(p, i, n);
    if (other > i) {
      const std::size_t old = out.size();
      out.resize(old + (other - i));
      OutUnit* dst = &out[old];
      for (std::size_t k = i; k < other; ++k) *dst++ = static_cast<OutUnit>(p[k]);
    }
    if (other == n) break;
    const std::size_t end = EndOfLine(p, other, n);
    convert(std::basic_string_view<In>(p + other, end - other), out);
    i = end;
  }
}

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_ASCIIRUNS_H
