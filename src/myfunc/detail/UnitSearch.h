// The library's own searches for the units that end a line or an item, sixteen
// bytes at a time with SSE2 (every x86-64 processor has it), one unit at a
// time elsewhere, so that the speed of a load does not hang on the C
// runtime's memchr (a byte-at-a-time loop in some).
#ifndef MYFUNC_DETAIL_UNITSEARCH_H
#define MYFUNC_DETAIL_UNITSEARCH_H

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace MyFunc::detail {

#if defined(__SSE2__)
// The index of the first set lane in a mask of _mm_movemask_epi8.
inline unsigned FirstLane(int mask) noexcept { return static_cast<unsigned>(__builtin_ctz(static_cast<unsigned>(mask))); }

inline __m128i Load(const void* p) noexcept { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
#endif

// The first byte from p on that is a line feed or a NUL; end when there is none.
inline const char* FindLineFeedOrNul(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  for (; end - p >= 16; p += 16) {
    const __m128i v = Load(p);
    const int mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, zero)));
    if (mask != 0) return p + FirstLane(mask);
  }
#endif
  for (; p < end; ++p) {
    if (*p == '\n' || *p == '\0') return p;
  }
  return end;
}

// The first byte from p on that is c; end when there is none.
inline const char* FindByte(const char* p, const char* end, char c) noexcept {
#if defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(c);
  for (; end - p >= 16; p += 16) {
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(Load(p), wanted));
    if (mask != 0) return p + FirstLane(mask);
  }
#endif
  for (; p < end; ++p) {
    if (*p == c) return p;
  }
  return end;
}

// The number of runs of bytes other than blanks, tabs and CR from p to end:
// the items of a line without quotes.
inline std::size_t CountBlankSeparatedRuns(const char* p, const char* end) noexcept {
  std::size_t n = 0;
  bool separated = true;  // the byte before p was a separator
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i cr = _mm_set1_epi8('\r');
  for (; end - p >= 16; p += 16) {
    const __m128i v = Load(p);
    const auto separators = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, blank), _mm_cmpeq_epi8(v, tab)), _mm_cmpeq_epi8(v, cr))));
    // A run starts at a byte that is no separator behind one that is.
    const unsigned starts = ~separators & ((separators << 1) | (separated ? 1u : 0u)) & 0xFFFFu;
    n += static_cast<std::size_t>(__builtin_popcount(starts));
    separated = (separators & 0x8000u) != 0;
  }
#endif
  for (; p < end; ++p) {
    const bool separator = *p == ' ' || *p == '\t' || *p == '\r';
    n += separated && !separator;
    separated = separator;
  }
  return n;
}

// The first byte from p on that is no printable ASCII character other than
// a double quote or "=": a blank, a control byte, a quote, "=" or a byte of a
// character beyond ASCII; end when there is none.
inline const char* FindPlainBreak(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
  const __m128i printable = _mm_set1_epi8(0x21);  // the first after the blank
  const __m128i quote = _mm_set1_epi8('"');
  const __m128i equals = _mm_set1_epi8('=');
  for (; end - p >= 16; p += 16) {
    const __m128i v = Load(p);
    // As signed bytes, 0x80 to 0xFF lie below 0 and so below 0x21 too.
    const __m128i low = _mm_cmplt_epi8(v, printable);
    const __m128i mark = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, equals));
    const int mask = _mm_movemask_epi8(_mm_or_si128(low, mark));
    if (mask != 0) return p + FirstLane(mask);
  }
#endif
  for (; p < end; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c <= 0x20 || c >= 0x80 || c == '"' || c == '=') return p;
  }
  return end;
}

// The first control byte (below 0x20) from p on; end when there is none.
inline const char* FindControlByte(const char* p, const char* end) noexcept {
#if defined(__SSE2__)
  const __m128i last = _mm_set1_epi8(0x1F);
  for (; end - p >= 16; p += 16) {
    const __m128i v = Load(p);
    // v <= 0x1F exactly when the unsigned minimum of v and 0x1F is v.
    const int mask = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, last), v));
    if (mask != 0) return p + FirstLane(mask);
  }
#endif
  for (; p < end; ++p) {
    if (static_cast<unsigned char>(*p) < 0x20) return p;
  }
  return end;
}

// The first unit from p on that ends a run of an item's units when lines are
// split: a control unit, a blank, a double quote or "="; end when there is none.
inline const char16_t* FindItemBreak(const char16_t* p, const char16_t* end) noexcept {
#if defined(__SSE2__)
  const __m128i blank = _mm_set1_epi16(0x20);
  const __m128i quote = _mm_set1_epi16(u'"');
  const __m128i equals = _mm_set1_epi16(u'=');
  const __m128i zero = _mm_setzero_si128();
  for (; end - p >= 8; p += 8) {
    const __m128i v = Load(p);
    const __m128i low = _mm_cmpeq_epi16(_mm_subs_epu16(v, blank), zero);  // v <= 0x20
    const __m128i mark = _mm_or_si128(_mm_cmpeq_epi16(v, quote), _mm_cmpeq_epi16(v, equals));
    const int mask = _mm_movemask_epi8(_mm_or_si128(low, mark));
    if (mask != 0) return p + FirstLane(mask) / 2;
  }
#endif
  for (; p < end; ++p) {
    if (*p <= 0x20 || *p == u'"' || *p == u'=') return p;
  }
  return end;
}

// The first control unit (below U+0020) from p on; end when there is none.
inline const char16_t* FindControl(const char16_t* p, const char16_t* end) noexcept {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi16(0x20);
  const __m128i zero = _mm_setzero_si128();
  for (; end - p >= 8; p += 8) {
    // v < 0x20 exactly when 0x20 - v, saturated, is not 0.
    const __m128i above = _mm_cmpeq_epi16(_mm_subs_epu16(space, Load(p)), zero);
    const int mask = _mm_movemask_epi8(above) ^ 0xFFFF;
    if (mask != 0) return p + FirstLane(mask) / 2;
  }
#endif
  for (; p < end; ++p) {
    if (*p < 0x20) return p;
  }
  return end;
}

}  // namespace MyFunc::detail

#endif  // MYFUNC_DETAIL_UNITSEARCH_H
